#pragma once

#include <QString>

/// Shapes Persian for a display that draws characters one by one from left to right. The Text widget shapes Persian
/// itself and must be given the logical text instead.
namespace System::Collections::Fa {

/// Shapes every line and joins the lines with "\n".
QString FaConvert(const QString& text);
/// Gives each letter its contextual form and mirrors the line, except inside runs of other characters.
QString FaConvertLine(const QString& line);

bool IsFarsi(QChar character);
/// The form that a letter takes between these neighbours; any other character as it is.
QChar ConvertChar(QChar previous, QChar current, QChar next);

/// Writes the shaped text to the system's log.
void PrintFa(const QString& text);

} // namespace System::Collections::Fa
