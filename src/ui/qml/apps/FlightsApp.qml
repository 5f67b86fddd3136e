import QtQuick

// The flights the user follows.
TrackerApp { objectName: "flightsApp"; service: "flights"; helper: "flight" }
