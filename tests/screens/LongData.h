#pragma once

#include "devserver/Server.h"
#include "devserver/stage/Stage.h"

#include <QStringList>

/// The longest data a page has to fit: names of ten letters, one of them Latin, seven-digit balances and high
/// levels and cup counts. Tours that count on other figures set their own after this.
namespace LongData {

inline const QString Name = "پریزادبانو";
inline const QString LatinName = "Maximilian";
constexpr int Coins = 1234567;
constexpr int Xp = 16500;
constexpr int Cups = 12480;
constexpr int TotalCups = 1234560;

/// Ten letters each; the Latin one tests a line that starts with it.
inline QStringList Names() {
    return {"فریبرزنیکو", LatinName,    "کیخسرودانا", "مهشیدسلطان", "سیاوشپارسا",
            "گلنارخاتون", "کامبیزخانی", "فرامرزپوری", "شهرزادبانو"};
}

/// Everybody who joins from now on starts with seven-digit coins, and the made-up players get long names and counts
/// in the same order as before.
inline void Lengthen(DevServer::Server& server) {
    server.CurrentEconomy().startingCoins = Coins;
    const QStringList names = Names();
    int index = 0;
    for (const int id : server.Backstage().InhabitantIds()) {
        DevServer::Account& inhabitant = server.Player(id);
        inhabitant.name = names[index++ % names.size()];
        inhabitant.cups += Cups;
        inhabitant.totalCups += TotalCups;
        inhabitant.xp += Xp;
    }
}

inline void Lengthen(DevServer::Account& me) {
    me.name = Name;
    me.coins = Coins;
    me.xp = Xp;
    me.cups = Cups + 450;
    me.totalCups = TotalCups + 4567;
}

/// A tour's fixture on top of BASE whose world and signed-in player hold the longest data.
template <class Base>
class Tour : public Base {
protected:
    Tour() { Lengthen(this->server); }

    int SignIn() {
        const int id = Base::SignIn();
        Lengthen(this->Me());
        return id;
    }
};

} // namespace LongData
