/*
 * Keeps three forms of a deck in step: the code list that the match reads, the slots on screen and
 * the stored preference. Load fills the list, UpdateDeckUI copies it into the slots, and Save
 * rebuilds it from the slots before storing it. The catalogue must be filled before Load, which
 * drops the codes that it cannot find there.
 */
#include "home/deck/DeckManager.h"

#include "foundation/text/StringHelper.h"
#include "home/deck/PreviewController.h"
#include "platform/Preferences.h"

using Platform::Preferences;

namespace DeckSystem {

namespace {

std::optional<std::vector<QString>> ParseCodes(const QString& text) {
    const auto list = Json::TryParse(text);
    // An empty array passes, so a deck stored empty stays empty; bad JSON or an element that is
    // not text yields nothing, and Load takes the defaults.
    if (!list || !list->IsArray() || !std::ranges::all_of(list->Items(), &Json::IsText))
        return {};
    return FromJson<std::vector<QString>>(*list);
}

} // namespace

DeckManager::DeckManager(QString key, std::vector<QString> defaultCodes, CosmeticList& source,
                         std::vector<QString>& codes)
    : catalogue(source), _key(std::move(key)), _defaultCodes(std::move(defaultCodes)), indexes(codes) {}

void DeckManager::OnCreated() {
    for (DeckItem* slot : std::as_const(items))
        slot->selectBtn->onClick.Add(this, [this, slot] { Select(slot); });
}

void DeckManager::Load() {
    indexes = ParseCodes(Preferences::Get().GetString(_key)).value_or(_defaultCodes);
    std::erase_if(indexes, [this](const QString& code) { return !catalogue.Find(code); });
}

void DeckManager::Init() {
    Load();
    UpdateDeckUI();
}

bool DeckManager::Holds(const QString& code) const {
    return std::ranges::any_of(
        indexes, [&](const QString& held) { return Helpers::StringHelper::CompareStringsIgnoreCase(held, code); });
}

void DeckManager::StartShake() {
    for (DeckItem* slot : std::as_const(items))
        slot->StartShake();
}

void DeckManager::StopShake() {
    for (DeckItem* slot : std::as_const(items))
        slot->StopShake();
}

void DeckManager::Select(DeckItem* slot) {
    // Holds its own reference, because HidePreview clears the preview's item before this method
    // ends.
    const CosmeticRef chosen = preview->Item();
    if (!chosen) {
        slot->ShowAnimation();
    } else if (slot->IsEmpty()) {
        AddToDeck(*chosen);
        slot->Pop();
    } else {
        slot->Set(chosen->code, chosen);
        slot->Pop();
        UpdateData();
        // Comes after UpdateData, whose redraw stops the frames of an emoji slot.
        slot->ShowAnimation();
    }
}

void DeckManager::AddToDeck(const Cosmetic& item) {
    indexes.push_back(item.code);
    // The slots must show the new code before Save reads them back. It goes to the first free
    // slot: with two codes held in four slots, it fills the third.
    UpdateDeckUI();
    Save();
    FinishChange();
}

void DeckManager::UpdateData() {
    // The reverse order of AddToDeck: Select has already put the item into its slot, and a redraw
    // from the old list would undo that.
    Save();
    UpdateDeckUI();
    FinishChange();
}

void DeckManager::FinishChange() const {
    onChanged.Raise();
    preview->HidePreview();
}

void DeckManager::UpdateDeckUI() const {
    auto code = indexes.begin();
    for (DeckItem* slot : items) {
        const QString held = code == indexes.end() ? QString() : *code++;
        slot->Set(held, catalogue.Find(held));
    }
}

void DeckManager::Save() {
    indexes.clear();
    for (const DeckItem* slot : std::as_const(items)) {
        if (!slot->IsEmpty())
            indexes.push_back(slot->ID());
    }
    Preferences::Get().SetString(_key, ToJson(indexes).Dump());
}

} // namespace DeckSystem
