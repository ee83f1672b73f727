#pragma once

#include "devserver/core/Json.h"
#include "devserver/core/Topic.h"

#include <vector>

namespace DevServer {

class Careers;
class World;
struct Account;

struct Standing {
    int userId = 0;
    int score = 0;
};

/// The three leaderboards, and the change of seasons.
class Rankings : public Topic {
public:
    Rankings(World& world, Careers& careers) : _world(world), _careers(careers) {}

    void AddRoutes(Router& router) override;
    void Populate() override;
    void Tick() override;
    void Save(Json& state) const override;
    void Load(const Json& state) override;

    /// Pays the prizes, tells every player and starts the next season.
    void EndSeason();

private:
    using Table = std::vector<Standing>;

    void AddBoard(Router& router, const QString& name, int Account::*score);
    Table Ranked(int Account::*score) const;
    /// Keeps the standings as the last season's and hands out its cups. Inhabitants get a head start, so that the new
    /// board is not empty.
    void TurnSeason();
    Json Row(const Standing& standing, int rank) const;
    /// The rows from index `first` up to `last`, as far as the table has them.
    Json Rows(const Table& table, int first, int last) const;
    Json LastSeasonOf(int userId) const;

    World& _world;
    Careers& _careers;
    /// Only those who won cups in it.
    Table _lastSeason;
};

} // namespace DevServer
