#pragma clang diagnostic ignored "-Wunused-private-field"
#include "match/result/PopUpRules.h"

namespace Tessaron::UI {

void PopUpRules::Calculate(bool) {}

void PopUpRules::Save() {}

void PopUpRules::Load() {}

void PopUpRules::Configure(std::vector<int> (*)()) {}

bool PopUpRules::ReachedFirstThreshold() const {
    return {};
}

bool PopUpRules::SecondTimeShowPopUpRules(bool) const {
    return {};
}

void PopUpRules::MarkShown() {}

bool PopUpRules::WasShown() const {
    return {};
}

void RegisterPopUpRules::Init() {}

void RegisterPopUpRules::Calculate(bool) {}

void RegisterPopUpRules::ShowPopUp() {}

void RateUsPopUpRules::Init() {}

void RateUsPopUpRules::Calculate(bool) {}

void RateUsPopUpRules::Load() {}

void RateUsPopUpRules::VotedDone() {}

void RateUsPopUpRules::ShowPopUp() {}

} // namespace Tessaron::UI
