import QtQuick

// A short secondary line under a control or a list. The caller hands it already in the user's
// language; it may carry a name someone else chose, so it is never read as markup.
Text {
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignLeft
    color: theme.colors.inkSecondary
    font: theme.font(12, "regular")
}
