#pragma once

#include "shop/cosmetics/ShopItemsModel.h"

#include <QStringList>

#include <memory>

/// Only orders a catalogue, A first.
enum class Grade { A, B, C, D, E };

/// What the app brings to the store's product of the same code.
struct CosmeticData {
    QString name;
    QString spr;
    Grade grade = Grade::A;
    /// The frames of an emoji.
    QStringList sheets;
};

/// An avatar, an emoji or a chat phrase.
struct Cosmetic : ShopItemsModel {
    QString spr;
    QStringList sheets;
    /// The text of a phrase.
    QString message;
    Grade grade = Grade::A;
};

/// Entries are shared, so that every screen sees a purchase at once.
using CosmeticRef = std::shared_ptr<Cosmetic>;
