import QtQuick
import Tessaron.Shop

EnergySystemManager {}
