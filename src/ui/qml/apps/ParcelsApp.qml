import QtQuick

// The parcels the user tracks.
TrackerApp { objectName: "parcelsApp"; service: "parcels"; helper: "parcel" }
