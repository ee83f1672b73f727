import QtQuick
import Tessaron.Foundation

// The main scene's first picture, shown while that scene is readied: its background, before the splash page fades in.
Background {}
