#pragma once

#include "foundation/core/Singleton.h"

namespace Tessaron::Challenge {

class ChallengeManager : public Singleton<ChallengeManager> {};

} // namespace Tessaron::Challenge
