import QtQuick

PaneComing { title: settingsModel.text("Privacy") }
