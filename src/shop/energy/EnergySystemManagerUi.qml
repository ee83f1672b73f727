import QtQuick
import Tessaron.Shop

EnergySystemManager {
    required property Item meterSlot
    required property Item costSlot
}
