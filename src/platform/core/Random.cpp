/*
 * Draws all numbers from one generator, seeded securely on first use, so calling Seed makes the
 * later draws of both Range overloads repeatable.
 */
#include "platform/core/Random.h"

#include <QRandomGenerator>

namespace {

QRandomGenerator& Dice() {
    static QRandomGenerator dice = QRandomGenerator::securelySeeded();
    return dice;
}

} // namespace

void Random::Seed(quint32 seed) {
    Dice().seed(seed);
}

int Random::Range(int min, int max) {
    return max > min ? static_cast<int>(Dice().bounded(qint64{min}, qint64{max})) : min;
}

double Random::Range(double min, double max) {
    return min + Dice().generateDouble() * (max - min);
}
