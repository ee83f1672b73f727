#pragma once

#include "platform/widgets/Button.h"
#include "social/rankings/AwardView.h"
#include "social/rankings/LeaderboardType.h"

namespace Tessaron::UI {

/// The controls of one ranking: its header, and the buttons of its two tables.
class LeaderboardBoard : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, btn)
    SCENE_REF(Button, mTotalBtn)
    SCENE_REF(Button, mNearMeBtn)
    /// Whatever shows only while this ranking is the chosen one.
    SCENE_REF(Node, container)
    SCENE_STATE(bool, selected, Selected, false)

    virtual void Select() { Highlight(true); }
    void UnSelect() { Highlight(false); }
    void MarkTable(LeaderboardTableType table) const;

private:
    void Highlight(bool chosen);
};

/// The running season's ranking, which also shows the time left and the awards at stake.
class SeasonLeaderboard : public Tessaron::UI::LeaderboardBoard {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, mRemainTimeTxt)
    SCENE_LIST(UI::PopUps::Achievement::Items::AwardView, awards)

    void Select() override;
    /// Asks when the season ends; without an answer the countdown goes on as it was.
    void RefreshCountdown();
    QString remainTimeToEndWeek() const { return mRemainTimeTxt->GetText(); }

private:
    void UpdateRemainTimeToEndSeason();
    Task<> CalculateTime(int remainTime);

    Routine _countdown;
    bool _awardInitialized = false;
};

} // namespace Tessaron::UI
