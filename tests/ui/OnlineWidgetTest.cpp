// The update and download windows against a real HTTP server on loopback:
// a fetched draw shown, handed over, added and checked against; an update
// without answer; a window closed during its download; the three history
// files downloaded and the maintenance grids reloaded.

#include "QtPrinters.h"
#include "LoopbackServers.h"
#include "MaintenanceShellFixture.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/WindowProfile.h"
#include "maintenance/DatabaseDownloadWindow.h"
#include "maintenance/DrawUpdateWindow.h"
#include "maintenance/MaintenanceWindow.h"
#include "maintenance/core/MaintenanceState.h"
#include "maintenance/core/online/DrawUpdate.h"
#include "maintenance/core/online/HistoryDownload.h"
#include "maintenance/core/online/HttpDownload.h"
#include "ui/AnalysisWindowView.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

const QByteArray header = "  Ziehung\tZ-1\tZ-2\tZ-3\tZ-4\tZ-5\tZ-6\t";

// rows becomes the leading count, which the callers keep one above the number of draws, so one
// draw gets 2 and two draws get 3.
QByteArray history(const QByteArray &draws, int rows)
{
    return QByteArray::number(rows) + ",8;" + header + "\r" + draws;
}

const QByteArray saturdayHistory = history("18.07.2026\t5\t17\t33\t35\t39\t47\t", 2);
const QByteArray wednesdayHistory = history("22.07.2026\t3\t5\t10\t14\t25\t49\t", 2);

// The latest Saturday draw: 3 11 17 28 39 45, Zusatzzahl 7, Superzahl 4,
// Spiel 77 0491732, Super 6 581306, 25.07.26, prizes, status "00".
const QByteArray drawText = "031117283945070400\r\n040901070302050801030006250726"
                            "XXX.XX1._50,00XXXXXXXXXXXXXXX.X.X.X.X.X.0000000000"
                            "0,0,0,0,XXXXXXXX12121234343400";

// The abbreviated template accepts any range of QLineEdit pointers and returns their texts in
// order.
QStringList texts(const auto &fields)
{
    QStringList out;
    for (const QLineEdit *f : fields)
        out << f->text();
    return out;
}

// Fixture that writes the three history files, lets the loopback server answer the Saturday
// version file with drawText, and opens maintenance. The server member is constructed before
// SetUp, so SetUp only checks that it started.
class OnlineWidget : public MaintenanceShellFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(server.started());
        writeData("LottoSam2000.dat", saturdayHistory);
        writeData("LottoSam1955_2.dat", saturdayHistory);
        writeData("LottoMit1999.dat", wednesdayHistory);
        server.serve("current_version3.txt", drawText);
        openMaintenance();
    }

    // The update window is found by its per-game form name, so reopening a game finds the new
    // instance.
    DrawUpdateWindow *openUpdate(Game game)
    {
        maintenance->openOnlineUpdate(game);
        settle();
        auto *w = maintenance->findChild<DrawUpdateWindow *>(DrawUpdateWindow::formName(game));
        EXPECT_NE(w, nullptr);
        return w;
    }
    // "DB  Download ( online )": the download window it opens.
    DatabaseDownloadWindow *openDownload()
    {
        maintenance->openDatabaseDownload();
        settle();
        // Returns null when no download window exists, and callers assert on it.
        return maintenance->findChild<DatabaseDownloadWindow *>(DatabaseDownloadWindow::form);
    }
    // "Aktualisierung vorbereiten", the download's end, "weiter", "Anzeigen".
    void fetchWrapShow(DrawUpdateWindow *w)
    {
        QTest::mouseClick(w->fetchButton(), Qt::LeftButton);
        EXPECT_FALSE(w->fetchButton()->isEnabled());
        EXPECT_TRUE(w->wrapButton()->isEnabled());
        EXPECT_FALSE(w->showButton()->isEnabled());
        // The wrap step may only follow once the version download has stopped running.
        ASSERT_TRUE(waitUntil([w] { return !w->update().versionDownload()->running(); }));
        settle();
        QTest::mouseClick(w->wrapButton(), Qt::LeftButton);
        EXPECT_FALSE(w->wrapButton()->isEnabled());
        EXPECT_TRUE(w->showButton()->isEnabled());
        QTest::mouseClick(w->showButton(), Qt::LeftButton);
        EXPECT_FALSE(w->showButton()->isEnabled());
    }

    LoopbackUpdateServer server;
};

} // namespace

TEST_F(OnlineWidget, AFetchedDrawIsShownHandedOverAddedAndCheckedAgainst)
{
    // A QPointer is used because handing over deletes the window, which the check after the
    // transfer relies on.
    QPointer<DrawUpdateWindow> w = openUpdate(Game::Saturday);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "   Samstagslotto      aktualisieren  ( online )");
    // Transfer and quit stay hidden until a draw has been shown.
    EXPECT_FALSE(w->transferButton()->isVisible());
    EXPECT_FALSE(w->quitButton()->isVisible());
    fetchWrapShow(w);

    const DrawUpdateWindow::Display &d = w->display();
    EXPECT_EQ(texts(d.numbers), QStringList({"3", "11", "17", "28", "39", "45"}));
    EXPECT_EQ(d.extraNumber->text(), "7");
    EXPECT_EQ(d.superNumber->text(), "4");
    EXPECT_EQ(texts(d.spiel77).join(""), "0491732");
    EXPECT_EQ(texts(d.super6).join(""), "581306");
    EXPECT_EQ(QStringList({d.day->text(), d.month->text(), d.year->text()}).join("."), "25.07.26");
    EXPECT_TRUE(d.status[0]->isVisible());
    EXPECT_EQ(d.status[0]->text(), "Viel Glück");
    EXPECT_FALSE(d.status[3]->isVisible());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(w->transferButton()->isVisible());
    EXPECT_TRUE(w->quitButton()->isVisible());
    // Showing the draw leaves no local file behind.
    EXPECT_FALSE(QFile::exists(w->update().localFile()));

    // The transfer closes the window and copies the six numbers into the maintenance online row.
    QTest::mouseClick(w->transferButton(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(w);
    EXPECT_EQ(host.messageTexts(), QStringList{" Die Samstagslottozahlen 6 aus 49  wurden übernommen"});
    MaintenanceState &m = maintenance->state();
    QStringList online;
    for (const Field &f : m.saturday.online.numbers)
        online << f.text();
    EXPECT_EQ(online, QStringList({"3", "11", "17", "28", "39", "45"}));

    host.answers = {true};
    maintenance->findChild<QPushButton *>("saturdayOnlineAdd")->click();
    settle();
    // The handed-over draw goes on top of both Saturday files, and the count rises from 2 to 3.
    const QByteArray expected =
        history("25.07.2026\t3\t11\t17\t28\t39\t45\t\r18.07.2026\t5\t17\t33\t35\t39\t47\t", 3);
    EXPECT_EQ(data("LottoSam2000.dat"), expected);
    EXPECT_EQ(data("LottoSam1955_2.dat"), expected);

    // "Sam 6 / 1955" checks the handed-over draw's numbers: six hits.
    const WindowProfile *p = profileByForm(QStringLiteral("frmSsa6a4912"));
    auto *view = qobject_cast<AnalysisWindowView *>(shell->showMenuEntryWindow(p->menuIndex));
    ASSERT_NE(view, nullptr);
    settle();
    AnalysisWindow &a = view->model();
    const QStringList numbers{"3", "11", "17", "28", "39", "45"};
    for (int k = 0; k < 6; ++k)
        a.entry.numberGroup[size_t(k)]->setText(numbers[k]);
    a.check.checkButton.click();
    settle();
    EXPECT_EQ(a.history.text(1, 0), "25.07.2026");
    // Column 7 of history row 1 counts six hits for the handed-over draw.
    EXPECT_EQ(a.history.text(1, 7), "6");
    EXPECT_EQ(a.board.text(1, 1), "1") << "6 er";
}

TEST_F(OnlineWidget, NoAnswerOffersNoHandOver)
{
    // Without the Wednesday version file the server has no answer, and the window treats that as
    // no update.
    server.remove("current_versionMit22.txt");
    QPointer<DrawUpdateWindow> w = openUpdate(Game::Wednesday);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "  Mittwochslotto     aktualisieren  ( online )");
    fetchWrapShow(w);
    EXPECT_EQ(host.messageTexts(), QStringList{"Noch kein Update verfügbar oder Sie sind nicht Online"});
    EXPECT_EQ(texts(w->display().numbers).join(""), "");
    EXPECT_FALSE(w->transferButton()->isVisible());
    EXPECT_TRUE(w->quitButton()->isVisible());
    // With nothing fetched, no status label is shown.
    for (const QLabel *s : w->display().status)
        EXPECT_FALSE(s->isVisible());
    QTest::mouseClick(w->quitButton(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(w);
    // Quitting the update window leaves the maintenance window open.
    EXPECT_TRUE(maintenance->isVisible());
}

TEST_F(OnlineWidget, ATextCutShortIsNoUpdate)
{
    // No Content-Length: the answer ends where the server closes, after 7 bytes.
    ScriptedHttpServer cut;
    // The answer is the headers followed by only the first 7 bytes of drawText. Closing the
    // connection marks the end of the body.
    cut.answer.pieces = {"HTTP/1.1 200 OK\r\n\r\n" + drawText.left(7)};
    // Later update requests go to this scripted server instead of the fixture's.
    LoopbackUpdateServer::use(cut.hostPort());
    QPointer<DrawUpdateWindow> w = openUpdate(Game::Saturday);
    ASSERT_TRUE(w);
    fetchWrapShow(w);
    // The 7 bytes are kept as the fetched text, but they are not taken as a draw.
    EXPECT_EQ(w->update().fetchedDrawText(), "0311172");
    EXPECT_EQ(host.messageTexts(), QStringList{"Noch kein Update verfügbar oder Sie sind nicht Online"});
    EXPECT_EQ(texts(w->display().numbers).join(""), "");
    EXPECT_FALSE(w->transferButton()->isVisible());
    EXPECT_TRUE(w->quitButton()->isVisible());
}

TEST_F(OnlineWidget, ATextWithoutAValidDrawIsShownButNotHandedOver)
{
    struct Case {
        const char *name;
        QByteArray text;
        QString firstNumbers;   // as shown
    };
    // A 48-character prefix followed by 78 filler bytes and a closing "00" gives the same layout
    // as drawText.
    const QByteArray example = "031117283945070400040901070302050801030006250726" + QByteArray(78, 'X') + "00";
    const std::vector<Case> cases{
        // A NUL before the first token shifts every later one.
        {"NUL", QByteArray(1, '\0') + example, "0 31 11"},
        {"50 as a number", "031150283945070400040901070302050801030006250726", "3 11 50"},
        // An x among the Spiel 77 digits shifts the date to 21.01.02, a real one.
        {"stray x", "02091321304407040400x0900010703050102030002101026" + QByteArray(78, 'X') + "00", "2 9 13"},
    };
    // The online row holds a draw handed over before; a refused text leaves it so.
    MaintenanceState &m = maintenance->state();
    // A valid draw is first handed over, so each refused case can be compared against it.
    QPointer<DrawUpdateWindow> first = openUpdate(Game::Saturday);
    ASSERT_TRUE(first);
    fetchWrapShow(first);
    QTest::mouseClick(first->transferButton(), Qt::LeftButton);
    settle();
    ASSERT_FALSE(first);
    // The online row's date field, the three online date parts and the six numbers, in that order.
    const auto onlineRow = [&m] {
        const MaintenanceEntryRow &row = m.saturday.online;
        QStringList out{row.date.text(), row.onlineDate.day, row.onlineDate.month, row.onlineDate.year};
        for (const Field &f : row.numbers)
            out << f.text();
        return out;
    };
    const QStringList handedOver = onlineRow();
    // mid(1) skips the date field's text and compares only the date parts and numbers.
    ASSERT_EQ(handedOver.mid(1), QStringList({"25", "07", "26", "3", "11", "17", "28", "39", "45"}));

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case replaces what the server answers; clearing the messages lets each case be
        // checked on its own.
        server.serve("current_version3.txt", c.text);
        host.messages.clear();
        QPointer<DrawUpdateWindow> w = openUpdate(Game::Saturday);
        ASSERT_TRUE(w);
        fetchWrapShow(w);
        EXPECT_EQ(texts(w->display().numbers).mid(0, 3).join(" "), c.firstNumbers);
        EXPECT_TRUE(host.messages.empty());
        // Each refused text is still shown and offered for transfer, since the refusal comes only
        // at the transfer.
        ASSERT_TRUE(w->transferButton()->isVisible());

        QTest::mouseClick(w->transferButton(), Qt::LeftButton);
        settle();
        EXPECT_EQ(host.messageTexts(),
                  QStringList{"Der abgerufene Text enthält keine gültige Ziehung: Die sechs Zahlen und die "
                              "Zusatzzahl müssen von 01 bis 49 gehen, die sechs Zahlen verschieden sein, die "
                              "Superzahl und jede Ziffer von Spiel 77 und Super 6 von 00 bis 09 gehen, Tag, "
                              "Monat und Jahr ein gültiges Datum ergeben. Es wurde nichts übernommen."});
        // A refused transfer keeps the window open and the online row unchanged.
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(onlineRow(), handedOver);
        // Closing the window lets the next case open the same form name afresh.
        w->close();
        settle();
    }
}

TEST_F(OnlineWidget, ClosingAbortsTheDownloadAndALateAnswerNeverReachesTheNextOpening)
{
    ScriptedHttpServer slow;
    // The headers go out at once and the body follows 400 ms later, so the download is still
    // running when the window closes.
    slow.answer.pieces = {"HTTP/1.1 200 OK\r\n\r\n", drawText};
    slow.answer.gapMs = 400;
    LoopbackUpdateServer::use(slow.hostPort());

    QPointer<DrawUpdateWindow> first = openUpdate(Game::Saturday);
    ASSERT_TRUE(first);
    QTest::mouseClick(first->fetchButton(), Qt::LeftButton);
    // The close must come after the request has arrived, or nothing would be in flight to abort.
    ASSERT_TRUE(waitUntil([&] { return slow.requests.size() == 1; }));
    first->close();
    settle();
    EXPECT_FALSE(first);
    // closedByClient counts connections the program itself dropped; here that is the aborted
    // download.
    ASSERT_TRUE(waitUntil([&] { return slow.closedByClient == 1; }));

    // The same window opened again starts empty, and stays so.
    QPointer<DrawUpdateWindow> second = openUpdate(Game::Saturday);
    ASSERT_TRUE(second);
    // 800 ms is twice the gap, so a late answer from the first opening would have arrived by now.
    waitMs(800);
    EXPECT_EQ(second->update().fetchedDrawText(), "");
    EXPECT_TRUE(second->fetchButton()->isEnabled());
    EXPECT_FALSE(QFile::exists(second->update().localFile()));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(OnlineWidget, TheThreeHistoryFilesAreDownloadedAndTheGridsReloaded)
{
    const QByteArray newSaturday =
        history("25.07.2026\t3\t11\t17\t28\t39\t45\t\r18.07.2026\t5\t17\t33\t35\t39\t47\t", 3);
    const QByteArray newWednesday =
        history("29.07.2026\t2\t9\t14\t22\t27\t48\t\r22.07.2026\t3\t5\t10\t14\t25\t49\t", 3);
    // The server answers all three history file names with new contents.
    server.serve("LottoSam2000.dat", newSaturday);
    server.serve("LottoSam1955_2.dat", newSaturday);
    server.serve("LottoMit1999.dat", newWednesday);

    QPointer<DatabaseDownloadWindow> w = openDownload();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Download /  Datenbanken");
    EXPECT_EQ(w->titleLabel()->text(), "");
    EXPECT_FALSE(w->waitLabel()->isVisible());

    // What the maintenance grids show at each success message.
    MaintenanceState &m = maintenance->state();
    QStringList titles, firstDraws;
    // At each message box, the title in force is recorded and the wait label must be hidden.
    host.onMessage = [&](const ScriptedHost::Box &) {
        titles << w->titleLabel()->text();
        EXPECT_FALSE(w->waitLabel()->isVisible());
    };
    // Each fileArrived snapshots row 1 of the 2000 grid and the Wednesday grid.
    QObject::connect(&w->download(), &HistoryDownload::fileArrived, [&] {
        firstDraws << m.saturday2000Grid.model.text(1, 0) + " " + m.wednesdayGrid.model.text(1, 0);
    });
    QTest::mouseClick(w->startButton(), Qt::LeftButton);
    EXPECT_FALSE(w->startButton()->isEnabled());
    EXPECT_TRUE(w->waitLabel()->isVisible());
    // A second start while the run is on is ignored.
    w->download().DownloadAllDatabases();
    // The download window closes itself when the run ends.
    ASSERT_TRUE(waitUntil([&] { return !w; }));
    settle();

    EXPECT_EQ(host.messageTexts(), QStringList(3, "Download erfolgreich ausgeführt!"));
    EXPECT_EQ(titles, QStringList({"Download - Datenbank Samstagslotto ab 2000 ",
                                   "Download - Datenbank Samstagslotto ab 1955 ",
                                   "Download - Datenbank Mittwochslotto "}));
    EXPECT_EQ(data("LottoSam2000.dat"), newSaturday);
    EXPECT_EQ(data("LottoSam1955_2.dat"), newSaturday);
    EXPECT_EQ(data("LottoMit1999.dat"), newWednesday);
    // Each file reloads all three grids after it has arrived.
    EXPECT_EQ(firstDraws, QStringList({"25.07.2026 22.07.2026", "25.07.2026 22.07.2026",
                                       "25.07.2026 29.07.2026"}));
    EXPECT_TRUE(maintenance->isVisible());
    // No .download temporary file is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.download"}, QDir::Files).size(), 0);
}

// The Saturday file since 1955 is missing on the server: neither Saturday
// file changes, no box ever says the one since 2000 came, and the grids
// never show it.
TEST_F(OnlineWidget, ASaturdayFileThatDoesNotArriveLeavesBothAsTheyWere)
{
    const QByteArray newSaturday =
        history("25.07.2026\t3\t11\t17\t28\t39\t45\t\r18.07.2026\t5\t17\t33\t35\t39\t47\t", 3);
    server.serve("LottoSam2000.dat", newSaturday);
    // Without the 1955 file the request fails, and the new 2000 file must not be kept on its own.
    server.remove("LottoSam1955_2.dat");
    server.serve("LottoMit1999.dat", wednesdayHistory);

    QPointer<DatabaseDownloadWindow> w = openDownload();
    ASSERT_TRUE(w);
    MaintenanceState &m = maintenance->state();
    QStringList shown;
    host.onMessage = [&](const ScriptedHost::Box &) { shown << m.saturday2000Grid.model.text(1, 0); };
    QTest::mouseClick(w->startButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !w; }));
    settle();

    // Two boxes appear: the critical failure naming the missing path, then the Wednesday success.
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_TRUE(host.messages[0].critical);
    EXPECT_TRUE(host.messages[0].text.contains("/UpdateKlarto1_1/LottoSam1955_2.dat"));
    EXPECT_TRUE(host.messages[0].text.endsWith("Weder \"LottoSam2000.dat\" noch \"LottoSam1955_2.dat\" wurde "
                                               "geändert."));
    EXPECT_EQ(host.messages[1].text, "Download erfolgreich ausgeführt!");
    // At both boxes the 2000 grid still shows the old top draw, so the new file never reached the
    // grid.
    EXPECT_EQ(shown, QStringList({"18.07.2026", "18.07.2026"}));
    EXPECT_EQ(data("LottoSam2000.dat"), saturdayHistory);
    EXPECT_EQ(data("LottoSam1955_2.dat"), saturdayHistory);
    EXPECT_EQ(m.saturday2000Grid.model.text(1, 0), "18.07.2026");
    EXPECT_EQ(m.saturday1955Grid.model.text(1, 0), "18.07.2026");
}

// " Abbrechen / laden" in "Datenbankpflege" while the 1955 file is still on
// its way: nothing changed, the reopened window shows the files as they
// are, and the next Saturday add puts the draw into both files.
TEST_F(OnlineWidget, ACancelDuringTheSecondSaturdayFileLeavesThePairWhole)
{
    const QByteArray newSaturday =
        history("25.07.2026\t3\t11\t17\t28\t39\t45\t\r18.07.2026\t5\t17\t33\t35\t39\t47\t", 3);
    server.serve("LottoSam2000.dat", newSaturday);
    // Only the second file's download runs slowly, with an 800 ms gap before its body.
    ScriptedHttpServer slow;
    slow.answer.pieces = {"HTTP/1.1 200 OK\r\n\r\n", newSaturday};
    slow.answer.gapMs = 800;
    QPointer<DatabaseDownloadWindow> w = openDownload();
    ASSERT_TRUE(w);
    // Each step's title switches the server in use. The title of steps[1] sends that file to the
    // slow server, and every other title sends its file to the fast one.
    QObject::connect(&w->download(), &HistoryDownload::titleChanged, [&](const QString &t) {
        LoopbackUpdateServer::use(t == HistoryDownload::steps[1].title ? slow.hostPort() : server.hostPort());
    });
    QTest::mouseClick(w->startButton(), Qt::LeftButton);
    // Once the slow request arrives, the 1955 file is on its way and the 2000 file has already
    // come.
    ASSERT_TRUE(waitUntil([&] { return slow.requests.size() == 1; }));

    for (QPushButton *b : maintenance->findChildren<QPushButton *>())
        if (b->text() == QStringLiteral(" Abbrechen / laden"))
            QTest::mouseClick(b, Qt::LeftButton);
    settle();
    // 1200 ms is longer than the 800 ms gap, so a late body would have been written by now.
    waitMs(1200);
    // The cancel destroys the window, so the pointer is refreshed from the reopened window, found
    // by its form name.
    maintenance = qobject_cast<MaintenanceWindow *>(shell->findWindow("frmdatpf"));
    ASSERT_NE(maintenance, nullptr);
    MaintenanceState &m = maintenance->state();
    EXPECT_FALSE(w);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(data("LottoSam2000.dat"), saturdayHistory);
    EXPECT_EQ(data("LottoSam1955_2.dat"), saturdayHistory);
    // Two rows: the header plus the single old draw.
    EXPECT_EQ(m.saturday2000Grid.model.rows(), 2);
    EXPECT_EQ(m.saturday2000Grid.model.text(1, 0), "18.07.2026");

    MaintenanceEntryRow &row = m.saturday.manual;
    row.date.setText("01.08.2026");
    const QStringList numbers{"1", "2", "3", "4", "5", "6"};
    for (int k = 0; k < 6; ++k)
        row.numbers[size_t(k)].setText(numbers[k]);
    host.answers = {true};
    // The files are checked straight after the click, without settling the event loop.
    row.addButton.click();
    const QByteArray both = history("01.08.2026\t1\t2\t3\t4\t5\t6\t\r18.07.2026\t5\t17\t33\t35\t39\t47\t", 3);
    EXPECT_EQ(data("LottoSam2000.dat"), both);
    EXPECT_EQ(data("LottoSam1955_2.dat"), both);
    EXPECT_TRUE(host.messages.empty());
    // Neither the add nor the cancelled run leaves a temporary file with any of these suffixes
    // behind.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.download", "*.neu", "*.journal"}, QDir::Files).size(), 0);
}

// Closing the window ends the run: a file on its way stays out, and so does a
// first Saturday file whose partner was still on its way; the grids never
// show it. "Beenden" during the Wednesday file ends the program.
TEST_F(OnlineWidget, ClosingOrQuittingDuringADownloadKeepsTheOldFiles)
{
    ScriptedHttpServer slow;
    // All three files come from this slow server, each with a 400 ms gap before its body.
    slow.answer.pieces = {"HTTP/1.1 200 OK\r\n\r\n", history("01.08.2026\t1\t2\t3\t4\t5\t6\t", 2)};
    slow.answer.gapMs = 400;
    LoopbackUpdateServer::use(slow.hostPort());

    enum class End { CloseAtFirst, CloseAtSecond, QuitAtThird };
    for (End end : {End::CloseAtFirst, End::CloseAtSecond, End::QuitAtThird}) {
        const bool quit = end == End::QuitAtThird;
        SCOPED_TRACE(quit                       ? "Beenden"
                     : end == End::CloseAtFirst ? "closed at the first file"
                                                : "closed at the second file");
        // Each round reopens the maintenance window and its download window.
        maintenance = MaintenanceWindow::showWindow(*shell);
        QPointer<DatabaseDownloadWindow> w = openDownload();
        ASSERT_TRUE(w);
        // Requests build up across rounds, so each round counts from its own starting point.
        const size_t before = slow.requests.size();
        QTest::mouseClick(w->startButton(), Qt::LeftButton);
        // "Beenden" can be pressed again during the Wednesday file.
        const size_t file = end == End::CloseAtFirst ? 1 : end == End::CloseAtSecond ? 2 : 3;
        ASSERT_TRUE(waitUntil([&] { return slow.requests.size() == before + file; }));
        // The quit button is enabled only during the Wednesday file.
        EXPECT_EQ(w->quitButton()->isEnabled(), quit);
        if (end == End::CloseAtSecond) {
            // The 2000 file has arrived, but it is not written while the 1955 file is still on its
            // way.
            EXPECT_EQ(data("LottoSam2000.dat"), saturdayHistory) << "the first file waits for its partner";
            EXPECT_EQ(maintenance->state().saturday2000Grid.model.text(1, 0), "18.07.2026");
        }
        if (quit)
            QTest::mouseClick(w->quitButton(), Qt::LeftButton);
        else
            w->close();
        settle();
        EXPECT_FALSE(w);
        // 600 ms covers the 400 ms gap, so an aborted answer would have landed by now.
        waitMs(600);
        EXPECT_EQ(data("LottoMit1999.dat"), wednesdayHistory);
        if (!quit) {
            EXPECT_EQ(data("LottoSam2000.dat"), saturdayHistory);
            EXPECT_EQ(data("LottoSam1955_2.dat"), saturdayHistory);
            EXPECT_EQ(maintenance->state().saturday2000Grid.model.text(1, 0), "18.07.2026");
        }
        // Quitting produces two message boxes; closing produces none.
        EXPECT_EQ(host.messages.size(), quit ? 2u : 0u);
        host.messages.clear();
        EXPECT_EQ(QDir(dir.path()).entryList({"*.download"}, QDir::Files).size(), 0);
        // Quitting leaves no window open, while closing keeps the shell's windows open.
        EXPECT_EQ(shell->openWindows().empty(), quit);
    }
}
