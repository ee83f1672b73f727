/*
 * Moves the main menu's panels under the finger and eases them into place. Update runs one of
 * three modes each frame: it measures speed during a drag, eases towards TargetPanel once one is
 * selected, or coasts until slow enough to choose one. GoToPanel raises the page event at the
 * start of the move, while the footer is told only near the end of it, in SnapStep. Content
 * position x is 0 on the first panel and falls by one width per panel.
 */
#include "home/menu/Pagivane.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/ui/UIManager.h"
#include "home/menu/MainMenuPage.h"
#include "home/menu/MenuTab.h"
#include "server/config/GameConfigs.h"

using namespace Tessaron;

namespace {

/// A panel counts as reached within this share of the width.
constexpr double ArrivalShare = 0.1;
/// Closer than this the easing ends, so that a resting pager draws no frames.
constexpr double RestDistance = 0.5;
constexpr double NoThreshold = -1;
/// The share of its speed that coasting content keeps after a second.
constexpr double DecelerationRate = 0.135;
/// The weight of the newest frame in the measured speed; fingers report less evenly than frames pass.
constexpr double SpeedSmoothing = 0.4;

} // namespace

Pagivane::Pagivane(QQuickItem* parent) : Component(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    // Lets the pager see presses that begin on a child, so a drag can start on a button.
    setFiltersChildMouseEvents(true);
}

std::vector<Pagivane::Tab> Pagivane::Tabs() {
    using enum Tab;
    if (GameConfigs::IsIran())
        return {Shop, Profile, Home, Leaderboard, Friends};
    return {Profile, Home, Friends};
}

int Pagivane::PanelOf(Tab tab) {
    // For the shop outside Iran this gives 3, which GoToPanel ignores when there are three panels.
    const auto tabs = Tabs();
    return static_cast<int>(std::find(tabs.begin(), tabs.end(), tab) - tabs.begin());
}

Event<>& Pagivane::PageEvent(Tab tab) {
    // In the order of the Tab enumerators, whose value is the index.
    const std::array events{&onShopPage, &onProfilePage, &onHomePage, &onLeaderboardPage, &onFriendPage};
    return *events[static_cast<std::size_t>(tab)];
}

void Pagivane::OnCreated() {
    LayOutPanels();
    connect(this, &QQuickItem::heightChanged, this, &Pagivane::LayOutPanels);
}

void Pagivane::LayOutPanels() const {
    int place = 0;
    for (Node* panel : content->Children()) {
        panel->setX(width() * place++);
        panel->setSize(size());
    }
}

void Pagivane::Start() {
    // Without panels the clamps below would have an upper bound under their lower one, and without
    // a positive speed the easing would never arrive.
    if (PanelCount() == 0 || snappingSpeed <= 0)
        throw Error("Invalid configuration.");
    const int home = PanelOf(Tab::Home);
    // The jump places the content silently; GoToPanel then raises the home page's event, which the
    // jump leaves out.
    JumpToPanel(home);
    GoToPanel(home);
}

void Pagivane::Update() {
    const double seconds = Time::Delta(Time::KindOf(!useUnscaledTime));
    // The guard avoids a division by zero when no time has passed. A speed of 100 with a newest
    // frame of 200 becomes 140.
    if (_gesture == Gesture::Dragging) {
        if (seconds > 0)
            _velocity = std::lerp(_velocity, (content->x() - _lastX) / seconds, SpeedSmoothing);
    } else if (selected) {
        SnapStep(seconds);
    } else if (thresholdSnappingSpeed == NoThreshold || std::abs(_velocity) <= thresholdSnappingSpeed) {
        // Choosing a panel sets selected, so this branch and its sound run once per release.
        SelectTargetPanel();
        PlaySFX(SFX::SwitchTabs);
    } else {
        Coast(seconds);
    }
    // Kept up to date in every mode, so that the first frame of a drag measures only its own
    // movement.
    _lastX = content->x();
}

void Pagivane::OnDisable() {
    OnPointerUp();
}

void Pagivane::GoToPanel(int panel) {
    if (panel < 0 || panel >= PanelCount())
        return;
    TargetPanel = panel;
    selected = true;
    // Moves nothing; it switches on the new target's body before the handlers below run.
    MoveContent(content->x());
    onPanelSelected.Raise();
    DoAction(panel);
}

void Pagivane::GoToNextPanel() {
    FindNearestPanel();
    const bool last = NearestPanel == PanelCount() - 1;
    GoToPanel(last ? (infinitelyScroll ? 0 : NearestPanel) : NearestPanel + 1);
}

void Pagivane::GoToPreviousPanel() {
    FindNearestPanel();
    const bool first = NearestPanel == 0;
    GoToPanel(first ? (infinitelyScroll ? PanelCount() - 1 : 0) : NearestPanel - 1);
}

void Pagivane::JumpToPanel(int panel) {
    LayOutPanels();
    // With the current panel equal to the target, SnapStep sees no arrival to report.
    CurrentPanel = TargetPanel = NearestPanel = panel;
    selected = true;
    MoveContent(-panel * width());
}

void Pagivane::DoAction(int panel) {
    if (const auto tabs = Tabs(); panel < std::ssize(tabs))
        PageEvent(tabs[static_cast<std::size_t>(panel)]).Raise();
}

int Pagivane::PanelCount() const {
    return static_cast<int>(content->childItems().size());
}

double Pagivane::DisplacementOf(int panel) const {
    // With a width of 400 and the content at -300, panel 1 lies 100 to the right and panel 0 lies
    // 300 to the left.
    return panel * width() + content->x();
}

void Pagivane::FindNearestPanel() {
    // At a width of 400, -650 rounds to panel 2. The clamp keeps content pulled past either end on
    // a real panel.
    NearestPanel = std::clamp(qRound(-content->x() / width()), 0, PanelCount() - 1);
}

void Pagivane::SelectTargetPanel() {
    FindNearestPanel();
    if (snapTarget == Nearest || releaseSpeed <= minimumSwipeSpeed) {
        GoToPanel(NearestPanel);
        return;
    }
    const double displacement = DisplacementOf(NearestPanel);
    // Take a width of 400 and the content at -300: panel 1 is nearest, with a displacement of 100.
    // Released to the right, the swipe leaves it, so Next goes on to panel 0 and Previous returns
    // to panel 1. Released to the left, Next settles on panel 1 and Previous goes back to panel 0.
    const bool leavingNearest = (displacement > 0) == (releaseDirection == Direction::Right);
    if (displacement == 0 || leavingNearest != (snapTarget == Next))
        GoToPanel(NearestPanel);
    else if (displacement > 0)
        GoToPreviousPanel();
    else
        GoToNextPanel();
}

void Pagivane::SnapStep(double seconds) {
    // A finger that has just come down holds the content where it is.
    if (_gesture == Gesture::Undecided)
        return;
    if (const double rest = DisplacementOf(TargetPanel); rest != 0) {
        // At speed 14, a frame of 0.02 seconds covers 28 percent of the remaining way. The limit
        // of 1 keeps a long frame from overshooting.
        const double share = std::clamp(seconds * snappingSpeed, 0.0, 1.0);
        MoveContent(std::abs(rest) < RestDistance ? -TargetPanel * width() : content->x() - share * rest);
    }

    if (CurrentPanel == TargetPanel)
        return;
    // At a width of 400 the panel counts as reached less than 40 units away, while the easing
    // still runs on.
    if (std::abs(DisplacementOf(TargetPanel)) >= ArrivalShare * width()) {
        onPanelChanging.Raise();
        return;
    }
    // Updated before the event and the footer call, so both see the new panel and the arrival is
    // reported once.
    CurrentPanel = TargetPanel;
    onPanelChanged.Raise();
    Tessaron::UI::UIManager::Instance()->mainMenuPage->UpdateFooter(CurrentPanel);
}

void Pagivane::Coast(double seconds) {
    // The power makes the slowdown independent of the frame rate: two half frames brake as much as
    // a whole one.
    _velocity *= std::pow(DecelerationRate, seconds);
    const double free = content->x() + _velocity * seconds;
    const double kept = std::clamp(free, -(PanelCount() - 1) * width(), 0.0);
    // Stopping at an end drops the speed to zero, so the next frame chooses a panel.
    if (kept != free)
        _velocity = 0;
    MoveContent(kept);
}

void Pagivane::MoveContent(double x) {
    content->setX(x);
    int panel = 0;
    for (Node* node : content->Children()) {
        // The target is on early, so that its lists can be laid out and scrolled before they slide in.
        if (auto* tab = qobject_cast<Tessaron::UI::MenuTab*>(node))
            tab->body->SetActive(panel == TargetPanel || std::abs(DisplacementOf(panel)) < width());
        // Children that are not a MenuTab count too, which keeps the number in step with
        // LayOutPanels.
        ++panel;
    }
}
