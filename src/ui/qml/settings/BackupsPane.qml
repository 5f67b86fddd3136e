import QtQuick

PaneComing { title: settingsModel.text("Backups") }
