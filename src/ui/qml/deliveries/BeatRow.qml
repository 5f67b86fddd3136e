import QtQuick
import Kobble.Enums

// One beat of the delivery: its number, its move, its prop (and a sign's word), the line it says
// with its length against the limit, its time, and the more menu that moves or removes it.
Item {
    id: row

    // The beat as the desk describes it (see DeliveryDeskModel).
    required property var beat

    implicitHeight: Math.max(line.implicitHeight, 32) + 16
    Accessible.role: Role.Grouping
    Accessible.name: beat.label

    Row {
        y: 8
        width: parent.width
        spacing: 8

        Rectangle {
            width: 24; height: 24; radius: 12
            anchors.verticalCenter: parent.verticalCenter
            color: theme.colors.ink
            Accessible.ignored: true
            Text { anchors.centerIn: parent; text: row.beat.n; textFormat: Text.PlainText; font: theme.font(13, "bold"); color: theme.colors.surface }
        }
        DeskMenu {
            id: movePick
            objectName: "move" + row.beat.n
            anchors.verticalCenter: parent.verticalCenter
            title: row.beat.move.title
            options: row.beat.move.options
            accessibleName: row.beat.moveLabel
            onChosen: value => desk.setMove(row.beat.id, value)
        }
        DeskMenu {
            id: propPick
            objectName: "prop" + row.beat.n
            anchors.verticalCenter: parent.verticalCenter
            title: row.beat.prop.title
            options: row.beat.prop.signs.length === 0 ? row.beat.prop.options
                   : row.beat.prop.options.concat([{header: true, label: desk.text("The sign says")}],
                                                  row.beat.prop.signs.map(s => ({value: "word:" + s.value, label: s.label})))
            accessibleName: row.beat.propLabel
            onChosen: value => value.startsWith("word:") ? desk.setSign(row.beat.id, value.substring(5))
                                                         : desk.setProp(row.beat.id, value)
        }
        Rectangle {
            id: line
            // What the row's other items leave, from their widths alone: under mirroring a width
            // taken from the field's own place would move that place again.
            width: Math.max(120, row.width - 24 - movePick.width - propPick.width - counter.width - time.width
                                 - more.width - 6 * 8)
            implicitHeight: Math.max(words.implicitHeight, 18) + 14
            anchors.verticalCenter: parent.verticalCenter
            radius: 6
            color: theme.colors.background
            border.width: 1
            border.color: words.activeFocus ? theme.colors.primary : theme.colors.line
            TextInput {
                id: words
                objectName: "line" + row.beat.n
                x: 8
                width: parent.width - 16
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                selectByMouse: true
                text: row.beat.say
                font: theme.font(14, "regular")
                color: theme.colors.ink
                horizontalAlignment: theme.rightToLeft ? TextInput.AlignRight : TextInput.AlignLeft
                Accessible.name: row.beat.wordsLabel
                onTextEdited: desk.setLine(row.beat.id, text)
            }
            Text {
                anchors.fill: words
                visible: words.text === ""
                Accessible.ignored: true
                text: desk.text("What it says")
                textFormat: Text.PlainText
                horizontalAlignment: theme.rightToLeft ? Text.AlignRight : Text.AlignLeft
                font: theme.font(14, "regular")
                color: theme.colors.inkSecondary
            }
        }
        Text {
            id: counter
            objectName: "counter" + row.beat.n
            anchors.verticalCenter: parent.verticalCenter
            text: row.beat.counter
            textFormat: Text.PlainText
            font: theme.font(11, "regular")
            color: row.beat.over ? theme.colors.dangerText : theme.colors.inkSecondary
        }
        Text {
            id: time
            objectName: "seconds" + row.beat.n
            width: 40
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: row.beat.seconds
            textFormat: Text.PlainText
            font: theme.font(12, "regular")
            color: theme.colors.inkSecondary
        }
        DeskMenu {
            id: more
            objectName: "more" + row.beat.n
            width: 32
            symbol: true
            anchors.verticalCenter: parent.verticalCenter
            title: "…"
            accessibleName: row.beat.moreLabel
            options: [{value: "up", label: desk.text("Move up"), disabled: !row.beat.canUp},
                      {value: "down", label: desk.text("Move down"), disabled: !row.beat.canDown},
                      {value: "remove", label: desk.text("Remove"), disabled: !row.beat.canRemove}]
            onChosen: value => value === "remove" ? desk.removeStep(row.beat.id)
                                                  : desk.moveStep(row.beat.id, value === "up" ? -1 : 1)
        }
    }
}
