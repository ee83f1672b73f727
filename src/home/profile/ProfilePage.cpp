/*
 * Moves the selection between the emoji, chat and avatar categories. Taps and Show() both go
 * through SelectCat(category), which switches the old category off before it records and switches
 * on the new one; the profile header is refreshed separately by UpdateData().
 */
#include "home/profile/ProfilePage.h"

#include "foundation/audio/AudioManager.h"

namespace Tessaron::UI {

void ProfilePage::OnCreated() {
    for (CategoryClass* category : std::initializer_list<CategoryClass*>{emoji, chat, mAvatar})
        category->btn->onClick.Set(this, [this, category] { OnCategoryTapped(category); });
}

void ProfilePage::Start() {
    emoji->deck->Load();
    chat->deck->Load();
}

void ProfilePage::Show() {
    currentTab = ProfileTabs::Avatar;
    SelectCat(mAvatar);
    UpdateData();
}

void ProfilePage::UpdateData() {
    mProfile->Refresh();
    ReportVisit();
}

void ProfilePage::OnCategoryTapped(CategoryClass* category) {
    // Not currentTab, which a level-up changes without selecting anything.
    if (category == lastSelectedCat)
        return;
    PlayClick();
    currentTab = category->tab;
    SelectCat(category);
}

void ProfilePage::SelectCat(CategoryClass* category) {
    // There is no check for the same category, so reopening on the avatars switches them off and
    // on again.
    if (lastSelectedCat)
        lastSelectedCat->UnSelect();
    lastSelectedCat = category;
    category->Select();
}

void ProfilePage::SelectCat() const {
    if (lastSelectedCat)
        lastSelectedCat->Select();
}

} // namespace Tessaron::UI
