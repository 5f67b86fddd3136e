import QtQuick

// What Friends shares, and what it never does.
Text {
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignLeft
    color: theme.colors.inkSecondary
    font: theme.font(12, "regular")
    text: panel.text("Friends shares your display name, your pets' looks and moods, your visits, and the special deliveries you send. Never your memories, calendar, helpers or anything about your day. Only friends you accept can message you. You can block or report anyone.")
}
