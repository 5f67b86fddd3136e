import QtQuick

// A view showing one picture of the program's image provider "counted".
Image {
    source: "image://counted/star"
}
