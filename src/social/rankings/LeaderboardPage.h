#pragma once

#include "foundation/core/SceneSingleton.h"
#include "home/menu/MenuTab.h"
#include "social/rankings/LeaderboardBoards.h"
#include "social/rankings/LeaderboardList.h"

namespace Tessaron::UI {

/// The rankings tab: three boards, each shown from its top or around the player, and fetched whenever it is chosen.
class LeaderboardPage : public Tessaron::UI::MenuTab, public SceneSingleton<LeaderboardPage> {
    Q_OBJECT
    QML_ELEMENT

public:
    using LeaderboardType = UI::LeaderboardType;
    using LeaderboardTableType = UI::LeaderboardTableType;
    using CategoryClass = LeaderboardBoard;
    using SeasonLeaderboardClass = SeasonLeaderboard;
    using TotalLeaderboardClass = LeaderboardBoard;
    using XpLeaderboardClass = LeaderboardBoard;

    explicit LeaderboardPage(QQuickItem* parent = nullptr) : MenuTab(Pagivane::Tab::Leaderboard, parent) {}

    SCENE_REF(Tessaron::UI::LeaderboardList, mLeaderboardItems)
    SCENE_REF(Tessaron::UI::SeasonLeaderboard, mSeason)
    SCENE_REF(Tessaron::UI::LeaderboardBoard, mTotal)
    SCENE_REF(Tessaron::UI::LeaderboardBoard, mXp)
    /// In place of a table that has nobody in it, and of one that did not arrive.
    SCENE_REF(Node, emptyMessage)
    SCENE_REF(Node, failureMessage)

    /// Whether the season's top list has ever been asked for.
    bool LeaderboardLoaded = false;

    /// Loads the board and the table that were chosen last.
    void Show();
    void UpdateData() { ReportVisit(); }

    void SelectCat(CategoryClass* board, LeaderboardType type);
    void SetType(LeaderboardType type) { nowType = type; }
    void SetTableType(LeaderboardTableType table) { nowTableType = table; }
    /// Glides from the top of the list, which is 1, to this position.
    void SetScroller(double position);

    static bool ItsMe(const Json& userId);

private:
    void OnCreated() override;
    void OnPageChosen() override { UpdateData(); }

    CategoryClass* BoardOf(LeaderboardType type) const;
    void ChooseBoard(LeaderboardType type);
    void ChooseTable(LeaderboardType type, LeaderboardTableType table);
    Task<> LoadTable();
    void ShowTable(const Json::List& rows);
    void ReportTable(const QString& myPlace) const;

    LeaderboardType nowType = LeaderboardType::Empty;
    LeaderboardTableType nowTableType = LeaderboardTableType::Empty;
    CategoryClass* lastSelectedCat = nullptr;
    Routine _loading;
};

} // namespace Tessaron::UI
