import QtQuick
import "../friends"
import "../kit"
import "../social"

// The Friends app: the offline card or a waiting invitation on top, then joining or the friends
// list, the sync's trouble while joined, and the privacy section. Each building of the page starts
// its view state afresh and runs the friends sync.
Column {
    id: app

    readonly property var page: { friendsScreen.revision; return friendsScreen.page() }

    objectName: "friendsApp"
    width: parent ? parent.width : 380
    spacing: 16

    Component.onCompleted: friendsScreen.shown()

    Loader {
        width: parent.width
        active: app.page.topCard === "offline"
        visible: active
        sourceComponent: OfflineCard {}
    }
    Loader {
        width: parent.width
        active: app.page.topCard === "invite"
        visible: active
        sourceComponent: InviteCard { joined: app.page.joined; from: app.page.inviteFrom }
    }
    Loader {
        width: parent.width
        active: app.page.main === "join"
        visible: active
        sourceComponent: JoinSection { page: app.page }
    }
    Loader {
        width: parent.width
        active: app.page.main === "list"
        visible: active
        sourceComponent: FriendsList { page: app.page }
    }
    InlineNotice {
        objectName: "friendsStatus"
        visible: app.page.status !== ""
        width: parent.width
        tone: "info"
        text: app.page.status
    }
    PrivacySection { page: app.page }

    SecuritySheet { security: app.page.security }
    // The report sheet of the friend whose menu asked.
    SheetPopup {
        id: reportSheet
        readonly property var target: app.page.report
        showing: target !== undefined
        onDismissed: friendsScreen.closeReport()
        sheet: ReportSheet {
            friend: reportSheet.target ? {id: reportSheet.target.id, displayName: reportSheet.target.name} : {}
            onDismissed: Qt.callLater(reportSheet.close)
        }
    }
    LeaveConfirm {}
    BlockConfirm { target: app.page.block }
    // The age question, while the join waits for its answer.
    SheetPopup {
        id: ageSheet
        showing: friendsScreen.askingAge
        onDismissed: friendsScreen.askingAge = false
        sheet: AgeGateSheet {
            onAllowed: friendsScreen.joinNow()
            // After the sheet has told `allowed` too.
            onDismissed: Qt.callLater(ageSheet.close)
        }
    }
}
