/*
 * A Qt dialog for the configuration, with eight line edits and four check boxes, each carrying its
 * field number in the "Tag" property. PrepareShow lets PrepareConfigDial approve the showing and
 * then fills the controls from State.Configuration; nothing is written back while typing. Enter in
 * an edit runs that field's check and moves focus only when ErrorCode stays 0. OK runs the same
 * checks over every field and saves. Cancel, Escape and the close button all end in
 * CancelBtn1Click, and OpenConfigDial records in ConfigOK whether the dialog ended accepted.
 */
#include "app/config/config_dialog.h"

#include "app/common/form_scaling_adapter.h"
#include "core/common/error_report.h"
#include "core/common/file_error_report.h"
#include "core/common/windows1252.h"
#include "core/config/config_dialog_fields.h"
#include "core/config/config_file.h"
#include "core/config/config_ranges.h"
#include "core/members/member_file.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Label and tooltip of one line edit, both UTF-8 literals read with fromUtf8.
struct FieldText {
    const char* Label;
    const char* Tooltip;
};

// Fields 1..8: label and tooltip.
const FieldText FieldTexts[8] = {
    {"Clubnaam", "Naam van de vereniging"},
    {"Aantal leden", "Grootte van de club"},
    {"Aantal ronden Tolvex", "Totaal aantal tolvex"},
    {"Aantal ronden Mix", "Totaal aantal gemengde tolvex"},
    {"Aantal banen", "Aantal beschikbare banen"},
    {"Aanduiding Groep1", "Groepaanduiding (Heren)"},
    {"Aanduiding Groep2", "Groepaanduiding (Dames)"},
    {"Aantal Matches", "Aantal matches voor tee"},
};

// The typed bytes are taken as Windows-1252 and go through UTF-8 in both directions, so non-ASCII
// letters in a club name survive the round trip through the widget.
QString ToQt(const std::string& bytes) {
    return QString::fromStdString(Windows1252ToUtf8(bytes));
}
// Reverse of ToQt, applied to typed text before it is checked.
std::string FromQt(const QString& text) {
    return Utf8ToWindows1252(text.toStdString());
}

// The box is parented to the panel, so Qt deletes it with the panel; its field number goes into
// "Tag" like the edits' numbers.
QCheckBox* MakeBox(QWidget* parent, const char* name, const char* caption, const char* tooltip,
                   int field) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(QString::fromUtf8(tooltip));
    box->setProperty("Tag", field);
    return box;
}

} // namespace

// Only builds the widgets; their values arrive through PrepareShow, which refills them before each
// showing.
TConfigDial::TConfigDial(AppState& state, Messenger& messenger, Beeper& bell, QWidget* parent)
    : QDialog(parent)
    , State(state)
    , Msg(messenger)
    , Bell(bell) {
    setObjectName("ConfigDial");
    setWindowTitle("Sleutel gegevens");
    // Topic for F1 when the focused control carries no helpContext of its own.
    setProperty("helpContext", 271);

    auto* fields = new QGridLayout;
    // Field numbers 1..8 index FieldTexts, Edits and Labels at f - 1; the "Tag" property lets
    // eventFilter recover the field from the watched widget.
    for (int f = 1; f <= 8; ++f) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString("Edit%1").arg(f));
        edit->setToolTip(QString::fromUtf8(FieldTexts[f - 1].Tooltip));
        edit->setProperty("Tag", f);
        // Key presses reach eventFilter first, so Enter and Escape are handled before the line
        // edit sees them.
        edit->installEventFilter(this);
        auto* label = new QLabel(QString::fromUtf8(FieldTexts[f - 1].Label), this);
        label->setBuddy(edit);
        Edits[f - 1] = edit;
        Labels[f - 1] = label;
        fields->addWidget(label, f - 1, 0);
        fields->addWidget(edit, f - 1, 1);
    }
    Edit(FieldClubNaam)->setMaxLength(32);
    // The eighth label belongs to the match count and is greyed together with its edit by
    // SetMatchFieldEnabled.
    AantalMatchLab = Labels[7];
    AantalMatchLab->setObjectName("AantalMatchLab");

    Hulppanel = new QFrame(this);
    Hulppanel->setObjectName("Hulppanel");
    Hulppanel->setFrameShape(QFrame::StyledPanel);
    GamesBox = MakeBox(Hulppanel, "GamesBox", "Aantal games of sets bijhouden",
                       "Aantalgames voor Matchberekening", FieldGames);
    VeelWeinigBox = MakeBox(Hulppanel, "VeelWeinigBox", "Waarschuwen bij teveel of teweinig banen",
                            "Waarschuwing tijdens Schemaberekening", FieldVeelWeinig);
    HelpmessBox = MakeBox(Hulppanel, "HelpmessBox", "Voortgang-berichten tonen",
                          "Berichten tijdens de berekening van de banen", FieldHelpmess);
    BaancodeBox = MakeBox(Hulppanel, "BaancodeBox", "Baancodering actief",
                          "Banen aangeven met andere nummering ", FieldBaancode);
    auto* boxes = new QVBoxLayout(Hulppanel);
    for (QCheckBox* box : {GamesBox, VeelWeinigBox, HelpmessBox, BaancodeBox})
        boxes->addWidget(box);

    // The & makes Alt+K press OK.
    OKBtn1 = new QPushButton("O&k", this);
    OKBtn1->setObjectName("OKBtn1");
    OKBtn1->setProperty("helpContext", 301);
    CancelBtn1 = new QPushButton("Cancel", this);
    CancelBtn1->setObjectName("CancelBtn1");
    CancelBtn1->setProperty("helpContext", 303);
    // Enter belongs to the fields: it must never press a button by default. Enter on a focused
    // button presses that button (eventFilter).
    for (QPushButton* b : {OKBtn1, CancelBtn1}) {
        b->setAutoDefault(false);
        b->setDefault(false);
        b->installEventFilter(this);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn1);
    buttons->addWidget(CancelBtn1);

    auto* main = new QVBoxLayout(this);
    main->addLayout(fields);
    main->addWidget(Hulppanel);
    main->addLayout(buttons);

    // Tab runs through the eight edits, then OK and Cancel, and only then the four check boxes.
    QWidget* previous = Edits[0];
    for (QWidget* next : {static_cast<QWidget*>(Edits[1]), static_cast<QWidget*>(Edits[2]),
                          static_cast<QWidget*>(Edits[3]), static_cast<QWidget*>(Edits[4]),
                          static_cast<QWidget*>(Edits[5]), static_cast<QWidget*>(Edits[6]),
                          static_cast<QWidget*>(Edits[7]), static_cast<QWidget*>(OKBtn1),
                          static_cast<QWidget*>(CancelBtn1), static_cast<QWidget*>(GamesBox),
                          static_cast<QWidget*>(VeelWeinigBox), static_cast<QWidget*>(HelpmessBox),
                          static_cast<QWidget*>(BaancodeBox)}) {
        setTabOrder(previous, next);
        previous = next;
    }

    PasFormAan(this);

    // Only the games box reacts to a click; the other boxes are read through CheckConfigField when
    // OK runs its checks.
    connect(GamesBox, &QCheckBox::clicked, this, [this] { GamesBoxClick(); });
    connect(OKBtn1, &QPushButton::clicked, this, [this] { OKBtn1Click(); });
    connect(CancelBtn1, &QPushButton::clicked, this, [this] { CancelBtn1Click(); });
}

// Returns false without touching the controls when PrepareConfigDial refuses. MatchChangedFlag is
// cleared so that the restart message in OKBtn1Click reflects only changes made during this
// showing.
bool TConfigDial::PrepareShow(bool nieuw) {
    if (!PrepareConfigDial(State.Common, State.Configuration, Msg, nieuw,
                           State.Members.MemberListLoaded))
        return false;
    FillControls();
    MatchChangedFlag = false;
    resize(530, 440);
    return true;
}

void TConfigDial::OpenConfigDial(bool nieuw) {
    if (!PrepareShow(nieuw)) return;
    // Set after each showing that PrepareShow allowed: true only when OK saved and called
    // accept(), false after Cancel, Escape or the close button. A refused PrepareShow leaves it
    // unchanged.
    State.Configuration.ConfigOK = exec() == QDialog::Accepted;
}

// The edits from FieldClubNaam through FieldGroep2 get their stored text. The match count is shown
// only when games are being counted; otherwise its edit stays empty and disabled.
void TConfigDial::FillControls() {
    for (int f = FieldClubNaam; f <= FieldGroep2; ++f)
        Edit(f)->setText(ToQt(ConfigFieldText(State.Configuration, f)));
    const TCfgRec& cfg = State.Configuration.Config.CfgRec;
    // Only the lowest bit of Telling decides: a Telling of 3 counts games, a Telling of 2 does
    // not.
    const bool counting = (cfg.Telling & 1) != 0;
    GamesBox->setChecked(counting);
    Edit(FieldNMatches)
        ->setText(counting ? ToQt(ConfigFieldText(State.Configuration, FieldNMatches)) : QString());
    SetMatchFieldEnabled(counting);
    VeelWeinigBox->setChecked((cfg.Cfgflags & CfgWarnCourts) != 0);
    HelpmessBox->setChecked((cfg.Cfgflags & CfgShowProgress) != 0);
    BaancodeBox->setChecked((cfg.Cfgflags & CfgCourtCoding) != 0);
}

// The label is greyed with the edit, so a disabled match count looks disabled.
void TConfigDial::SetMatchFieldEnabled(bool enabled) {
    Edit(FieldNMatches)->setEnabled(enabled);
    AantalMatchLab->setEnabled(enabled);
}

// Box fields go to their own checks and return at once. Text fields from FieldClubNaam through
// FieldNMatches are checked on the edit's current text, converted to Windows-1252, and any other
// number is ignored. check is passed unchanged to CheckConfigTextField, so it only affects text
// fields.
void TConfigDial::CheckConfigField(int field, bool check) {
    switch (field) {
    case FieldGames:
        CheckGamesField(State.Configuration, GamesBox->isChecked(), MatchChangedFlag);
        return;
    case FieldVeelWeinig:
        CheckOptionField(State.Configuration, field, VeelWeinigBox->isChecked());
        return;
    case FieldHelpmess:
        CheckOptionField(State.Configuration, field, HelpmessBox->isChecked());
        return;
    case FieldBaancode:
        CheckOptionField(State.Configuration, field, BaancodeBox->isChecked());
        return;
    default:
        break;
    }
    if (field < FieldClubNaam || field > FieldNMatches) return;
    CheckConfigTextField(State.Common, State.Configuration, Msg, Bell, field,
                         FromQt(Edit(field)->text()), check);
}

// ErrorCode is cleared first, so only a refusal by this check keeps the focus where it is. On
// success focus moves to the next field number up to FieldGroep2, then to the match count when
// enabled, and otherwise to the games box, which also follows the match count.
void TConfigDial::Edit1KeyPress(int field) {
    State.Common.ErrorCode = 0;
    CheckConfigField(field, true);
    if (State.Common.ErrorCode != 0) return;
    if (field < FieldGroep2)
        Edit(field + 1)->setFocus();
    else if (field == FieldGroep2 && Edit(FieldNMatches)->isEnabled())
        Edit(FieldNMatches)->setFocus();
    else
        GamesBox->setFocus();
}

// On a button, Enter clicks it only when enabled and is swallowed either way. In an edit, Enter
// runs the field check and Escape cancels, and both are swallowed. Every other key and event goes
// on to QDialog's filter.
bool TConfigDial::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // A widget without "Tag" gives an invalid QVariant, whose toInt is 0.
        int field = watched->property("Tag").toInt();
        auto* key = static_cast<QKeyEvent*>(event);
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            if (button->isEnabled()) button->click();
            return true;
        }
        if (field >= FieldClubNaam && field <= FieldNMatches) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                Edit1KeyPress(field);
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                CancelBtn1Click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Focus is set after the base showEvent, so the club name edit has it each time the dialog
// appears.
void TConfigDial::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Edit(FieldClubNaam)->setFocus();
}

// Checking the box refills the match count from the stored NMatches, not from anything typed
// earlier; unchecking empties and disables the edit. The configuration itself is not changed here.
void TConfigDial::GamesBoxClick() {
    if (GamesBox->isChecked()) {
        SetMatchFieldEnabled(true);
        Edit(FieldNMatches)
            ->setText(ToQt(std::to_string(State.Configuration.Config.CfgRec.NMatches)));
    } else {
        Edit(FieldNMatches)->clear();
        SetMatchFieldEnabled(false);
    }
}

// Fields are checked in number order. Only number fields can stop the loop, because non-number
// fields are checked with check false and their ErrorCode is ignored. Once every field has passed,
// the restart note follows if the games setting changed, then SaveConfig, and accept() runs only
// after a successful save.
void TConfigDial::OKBtn1Click() {
    // The numbers are checked as Enter checks them: a refused one keeps the dialog open on that
    // field, and nothing is written.
    for (int field = FieldClubNaam; field <= FieldBaancode; ++field) {
        // Cleared for each field, so an earlier refusal is not counted against this one.
        State.Common.ErrorCode = 0;
        const bool number = IsConfigNumberField(field);
        CheckConfigField(field, number);
        if (number && State.Common.ErrorCode != 0) {
            Edit(field)->setFocus();
            Edit(field)->selectAll();
            return;
        }
    }
    // \r splits the message into two lines.
    if (MatchChangedFlag)
        Msg.Show("Voor het activeren van Matches\rHet programma opnieuw starten", KindInformatie,
                 ButtonsOK);
    try {
        SaveConfig(State.Common, State.Configuration, Msg, State.Members.MemberFileName);
    } catch (const FileError& e) {
        // Not written: the dialog stays open with what was typed, and ConfigOK keeps its value.
        ReportFileError({Msg, State.Common.ErrorCode}, e, FileAction::Writing);
        return;
    }
    accept();
}

// OnCancel, when set, runs before the dialog closes as Rejected. QDialog::reject is called
// directly because this class's reject() leads back here and would otherwise loop.
void TConfigDial::CancelBtn1Click() {
    if (OnCancel) OnCancel();
    QDialog::reject();
}

// Esc and the window frame's close button act as Cancel.
void TConfigDial::reject() {
    // Routing through CancelBtn1Click makes OnCancel run however the dialog is cancelled.
    CancelBtn1Click();
}
