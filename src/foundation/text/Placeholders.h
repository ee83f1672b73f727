#pragma once

#include <QString>

#include <functional>
#include <optional>

/// A blank in a text: "{Name}", "{0}", "{Name:format}", or "{Name,width}" where a negative width aligns to the left.
struct Placeholder {
    QString name;
    int width = 0;
    QString format;
};

/// Fills each blank for which `valueOf` has a value, from left to right. Braces inside a value are left alone.
QString FillPlaceholders(const QString& text, const std::function<std::optional<QString>(const Placeholder&)>& valueOf);
