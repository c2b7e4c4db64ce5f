// When one round's search takes long: after two seconds the window says which round is still
// being searched and offers, with one press, to stop the run and let "Passende banen" find
// courts with which every round succeeds. The run itself stays exact; it stops only when the
// organiser chooses so.

#include "app/schedule/schedule_setup_window.h"

#include "app/common/qt_text.h"
#include "core/schedule/round_reasons.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int OfferPanelHeight = 76; // two lines of text, the button below them

} // namespace

void TSchemaForm::BuildSlowRoundControls() {
    SlowRoundTimer = new QTimer(this);
    SlowRoundTimer->setObjectName("SlowRoundTimer");
    SlowRoundTimer->setSingleShot(true);
    connect(SlowRoundTimer, &QTimer::timeout, this, &TSchemaForm::ShowSlowRoundOffer);

    TraagPanel = new QWidget(this);
    TraagPanel->setObjectName("TraagPanel");
    TraagPanel->setProperty("helpContext", 249);
    TraagLabel = new QLabel(TraagPanel);
    TraagLabel->setObjectName("TraagLabel");
    TraagLabel->setWordWrap(true);
    TraagLabel->setStyleSheet("QLabel { color: navy; }");
    StopEnPassendBtn = new QPushButton("Stoppen, passende banen zoeken", TraagPanel);
    StopEnPassendBtn->setObjectName("StopEnPassendBtn");
    StopEnPassendBtn->setProperty("helpContext", 249);
    StopEnPassendBtn->setToolTip("Stopt de berekening en zoekt banen per ronde waarmee elke "
                                 "ronde lukt");
    StopEnPassendBtn->setAutoDefault(false);
    TraagPanel->hide();
    connect(StopEnPassendBtn, &QPushButton::clicked, this, &TSchemaForm::StopEnPassendBtnClick);
}

Messenger& TSchemaForm::RunMessenger() {
    return OfferMsg;
}

void TSchemaForm::RoundStarted(int group, int round) {
    HideSlowRoundOffer();
    SlowGroup = group;
    SlowRound = round;
    SlowRoundTimer->start(SlowRoundMs);
}

// The panel takes its room below the progress bar, as the reasons list does after a run.
void TSchemaForm::ShowSlowRoundOffer() {
    if (!Running || FitAfterStop) return;
    const QString group =
        SlowGroup == 2 ? QString("gemengd") : ToQt(GroupName(State.Store(), SlowGroup)).toLower();
    TraagLabel->setText(QString("Ronde %1 (%2) wordt nog steeds berekend. Niet wachten? Stop dan "
                                "en laat \"Passende banen\" banen zoeken waarmee elke ronde lukt.")
                            .arg(SlowRound)
                            .arg(group));
    if (OfferHeight == 0) {
        OfferHeight = OfferPanelHeight;
        TraagPanel->setGeometry(20, BottomPanel->y(), width() - 40, OfferPanelHeight - 6);
        TraagLabel->setGeometry(0, 0, TraagPanel->width(), 38);
        StopEnPassendBtn->setGeometry(TraagPanel->width() - 240, 40, 240, 28);
        BottomPanel->move(BottomPanel->x(), BottomPanel->y() + OfferHeight);
        resize(width(), height() + OfferHeight);
    }
    StopEnPassendBtn->setEnabled(true);
    TraagPanel->show();
}

void TSchemaForm::HideSlowRoundOffer() {
    SlowRoundTimer->stop();
    if (OfferHeight != 0) {
        BottomPanel->move(BottomPanel->x(), BottomPanel->y() - OfferHeight);
        resize(width(), height() - OfferHeight);
        OfferHeight = 0;
    }
    TraagPanel->hide();
}

void TSchemaForm::StopEnPassendBtnClick() {
    if (!Running || FitAfterStop) return;
    FitAfterStop = true;
    StopEnPassendBtn->setEnabled(false);
    TraagLabel->setText(QString("De berekening stopt na ronde %1; daarna worden passende banen "
                                "gezocht.")
                            .arg(SlowRound));
    State.Common.StopKey = 27;
}

void TSchemaForm::EndSlowRoundOffer() {
    HideSlowRoundOffer();
    if (!std::exchange(FitAfterStop, false)) return;
    PassendeBanenBtnClick();
}
