#pragma once

#include <QString>

#include <typeinfo>

/// The name of a type with its namespaces, joined by dots: "Tessaron.UI.HudPage".
QString FullTypeName(const std::type_info& type);

/// The name of a type without its namespaces: "HudPage".
QString ShortTypeName(const std::type_info& type);
