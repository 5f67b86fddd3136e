import QtQuick

// The services whose status the user watches.
TrackerApp { objectName: "serviceStatusApp"; service: "status"; helper: "status" }
