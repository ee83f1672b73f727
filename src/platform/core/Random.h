#pragma once

#include "platform/core/Checked.h"

/// The game's dice. Tests seed them; anything that must not be guessed comes from Crypto instead.
namespace Random {

void Seed(quint32 seed);

/// A whole number from `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
double Range(double min, double max);

template <class List>
decltype(auto) Pick(List&& list) {
    return At(list, Range(0, static_cast<int>(std::ssize(list))));
}

} // namespace Random
