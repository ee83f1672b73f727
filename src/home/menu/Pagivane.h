#pragma once

#include "platform/scene/Component.h"

/// The main menu's pager: panels side by side that follow the finger and snap into place.
class Pagivane : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Tab { Shop, Profile, Home, Leaderboard, Friends };

    /// Where a fast swipe leads: to the nearest panel, back to where it came from, or on in its direction.
    enum SnapTarget { Nearest, Previous, Next };
    Q_ENUM(SnapTarget)

    explicit Pagivane(QQuickItem* parent = nullptr);

    /// Its children are the panels, from left to right; the pager places them and gives them its size.
    SCENE_REF(Node, content)
    SCENE_VALUE(Pagivane::SnapTarget, snapTarget, Next)
    /// In canvas units per second, as is the threshold.
    SCENE_VALUE(double, minimumSwipeSpeed, 500)
    /// The content coasts until it is this slow; with -1 it snaps at once.
    SCENE_VALUE(double, thresholdSnappingSpeed, -1)
    SCENE_VALUE(double, snappingSpeed, 14)
    SCENE_VALUE(bool, useUnscaledTime, true)
    SCENE_VALUE(bool, infinitelyScroll, false)

    /// The tabs in the order of their panels, which depends on the region.
    static std::vector<Tab> Tabs();
    /// Past the last panel for a tab that the region does not have.
    static int PanelOf(Tab tab);

    /// Raises the panel's page event at once and starts moving there.
    void GoToPanel(int panel);
    void GoToNextPanel();
    void GoToPreviousPanel();
    /// Rests on the panel at once, without any event.
    void JumpToPanel(int panel);

    Event<>& PageEvent(Tab tab);

    Event<> onShopPage;
    Event<> onProfilePage;
    Event<> onHomePage;
    Event<> onLeaderboardPage;
    Event<> onFriendPage;

    Event<> onPanelSelecting;
    Event<> onPanelSelected;
    Event<> onPanelChanging;
    Event<> onPanelChanged;

    int CurrentPanel = 0;
    int TargetPanel = 0;
    int NearestPanel = 0;

private:
    enum class Direction { Left, Right };
    /// The first few units of a press decide whether it moves the pager or is left to what lies under the finger.
    /// A contested press has left the widget that it began on, and no longer holds the content still.
    enum class Gesture { None, Undecided, Contested, Dragging };
    static constexpr int NoPanel = -1;

    void OnCreated() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void LayOutPanels() const;
    int PanelCount() const;
    /// How far right of the middle the panel lies.
    double DisplacementOf(int panel) const;
    void FindNearestPanel();
    void SelectTargetPanel();
    void SnapStep(double seconds);
    void Coast(double seconds);
    void MoveContent(double x);
    void DoAction(int panel);

    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override { OnPointerUp(); }

    void OnPointerDown(QPointF position);
    void OnPointerMove(QPointF position);
    void OnPointerUp();
    void OnBeginDrag(QPointF position);
    void OnDrag(QPointF position);
    void OnEndDrag();

    bool selected = true;
    double releaseSpeed = 0;
    Direction releaseDirection = Direction::Left;

    Gesture _gesture = Gesture::None;
    QPointF _pressPosition;
    /// The finger's place on the content.
    double _grip = 0;
    double _lastX = 0;
    double _velocity = 0;
};
