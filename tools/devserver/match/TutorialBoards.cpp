#include "devserver/match/TutorialBoards.h"

#include "devserver/match/rules/Cells.h"

namespace DevServer {
namespace {

/// The cells row by row, from the player's castle to the rival's.
constexpr std::array<int, CellOrder.size()> Rows{
    // clang-format off
             1,  6, 10, 15,
           5,  9, 14, 18, 23,
         8, 13, 17, 22, 26, 31,
      12, 16, 21, 25, 30, 34, 39,
        20, 24, 29, 33, 38, 42,
          28, 32, 37, 41, 46,
            36, 40, 45, 49,
    // clang-format on
};

/// `letters` names the cells in the order of `Rows`; blanks part the rows.
QStringList InCellOrder(QString letters) {
    letters.remove(' ');
    QStringList texts;
    for (const int cell : CellOrder)
        texts.append(letters.at(std::ranges::find(Rows, cell) - Rows.begin()));
    return texts;
}

} // namespace

std::vector<QStringList> TutorialBoards() {
    // The guided words of the first board are "apple" on 15, 18, 6 and "moon" on 23, 26, 22.
    return {InCellOrder("تب1س اودیم شمرهای گلسابنک نیدارم ابرست و2مه"),
            InCellOrder("سا1د نمربی هتاوشن کیرمادل زبنارت هوسیم ر2دا")};
}

} // namespace DevServer
