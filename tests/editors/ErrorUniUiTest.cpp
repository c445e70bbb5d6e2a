/*
 * Drives the application's modal message dialog as a user would and checks what it returns, how it
 * is laid out, where it stands and which beep it gives; then checks how an entry-field error
 * becomes such a message. The dialog tests queue an action on a timer, open the message, and let
 * the action press a key or button inside the dialog's own event loop. The entry-field tests open
 * no dialog: a scripted handler records each request and answers it. Language, sound, message
 * handler and beep hook are global, so the fixtures save what they change and put it back.
 */
#include "ErrorUniUi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "AppHelp.h"
#include "EntryField.h"
#include "ErrorUniTexts.h"
#include "KaytMuut.h"
#include "MessageBeep.h"
#include "ScriptedMessages.h"

namespace korvalinjari {
namespace {

constexpr TMsgDlgButtons kYesNoCancel = Btn(mbYes) | Btn(mbNo) | Btn(mbCancel);

// The message dialog installed, sound on, beeps counted instead of sounded; everything put
// back afterwards.
class MessageDialogTest : public ::testing::Test {
 protected:
  // English is set because several tests compare captions such as "&Yes" literally. Installing the
  // dialog and the beep hook each hands back what was there before, which TearDown needs.
  void SetUp() override {
    FSavedSound = SoundOn;
    FSavedLanq = InterfaceLanq;
    InterfaceLanq = LanqEnglish;
    SoundOn = true;
    FSavedHandler = InstallAppMessageDialog();
    FSavedBeep = SetMessageBeepHook([this](uint32_t kind) { Beeps.push_back(kind); });
  }
  // The beep hook captures this fixture, so it must be taken out before the fixture is destroyed;
  // a later beep would otherwise be pushed into a vector that is gone.
  void TearDown() override {
    SetMessageBeepHook(std::move(FSavedBeep));
    SetAppMessageHandler(std::move(FSavedHandler));
    SoundOn = FSavedSound;
    InterfaceLanq = FSavedLanq;
  }

  // Runs `show`, which opens a modal message; once the dialog is up `act` runs on it and
  // must end it. A dialog left open is ended with -1, so a failing test cannot hang.
  static int WhileShown(const std::function<void(TMessageForm&)>& act,
                        const std::function<int()>& show) {
    // show() does not return until the dialog ends, so the action has to be queued before the
    // call. The zero timer fires once the dialog's event loop runs, when the dialog is the active
    // modal widget. The lambda holds its own copy of act.
    QTimer::singleShot(0, [act] {
      auto* form = qobject_cast<TMessageForm*>(QApplication::activeModalWidget());
      if (!form) return;
      QPointer<TMessageForm> guard(form);
      act(*form);
      // act may already have ended the dialog, or even had it destroyed, in which case the guarded
      // pointer is null. One still visible is ended with -1, so a result of -1 tells the caller
      // that act did not close it.
      if (guard && guard->isVisible()) guard->done(-1);
    });
    return show();
  }

  // A key press as the user gives it: to the widget with the focus, else to the dialog.
  static void Press(TMessageForm& form, int key) {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &form) target = &form;
    // The event carries no text, which is enough for keys such as Enter and Escape. Letters go
    // through Type, which fills in the text as well.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
  }

  // focusIndex counts the buttons of the set from 0: with Yes, No and Cancel, 1 puts the focus on
  // No.
  static int PressOn(TMsgDlgButtons buttons, int key, int focusIndex = 0) {
    return WhileShown([key](TMessageForm& form) { Press(form, key); },
                      [&] {
                        return ShowAppMessageAt("Jatketaanko?", "", mtConfirmation, buttons,
                                                focusIndex, 0, CentreMessagePos, CentreMessagePos);
                      });
  }

  // A letter typed as the user types it, with the modifiers held.
  static void Type(TMessageForm& form, QChar letter, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &form) target = &form;
    // The key code is the letter's distance from 'A' added to Qt::Key_A: 'n' becomes 'N', 13 past
    // 'A', hence Qt::Key_N. This holds for A to Z only. The text keeps the case as typed, so 'n'
    // and 'N' share a key code but differ in text.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (letter.toUpper().unicode() - 'A'), modifiers,
                    QString(letter));
    QApplication::sendEvent(target, &press);
  }

  // The kinds of beep in the order they were asked for. The hook only appends, so a test that
  // checks several messages clears it between them.
  std::vector<uint32_t> Beeps;

 private:
  bool FSavedSound = true;
  uint32_t FSavedLanq = 1;
  TAppMessageHandler FSavedHandler;
  TMessageBeepHook FSavedBeep;
};

// Turns a missing button into the text "(none)", so that the tables can expect no default or no
// cancel button by name, and a failure prints something readable.
QString Name(const QWidget* w) {
  return w ? w->objectName() : QStringLiteral("(none)");
}

TEST_F(MessageDialogTest, YesNoCancelDefaultsToYesAndCancelsWithCancel) {
  // This builds the dialog without showing it, which is enough to ask for its buttons. PressOn
  // below opens a second one modally to see what the keys do.
  auto form = CreateAppMessageDialog("Tallennetaanko?", "", mtConfirmation, kYesNoCancel, 0);
  EXPECT_EQ(Name(form->DefaultButton()), "btnYES");
  EXPECT_EQ(Name(form->CancelButton()), "btnCANCEL");
  EXPECT_EQ(Name(form->FocusButton()), "btnYES");
  EXPECT_EQ(PressOn(kYesNoCancel, Qt::Key_Escape), mrCancel);
  EXPECT_EQ(PressOn(kYesNoCancel, Qt::Key_Return), mrYes);
  // Enter presses the button that has the focus.
  EXPECT_EQ(PressOn(kYesNoCancel, Qt::Key_Return, 1), mrNo);
}

TEST_F(MessageDialogTest, DefaultAndCancelButtonsOfOtherSets) {
  struct Case {
    TMsgDlgButtons buttons;
    const char* defaultButton;
    const char* cancelButton;
    int escape;  // -1: Escape leaves the dialog open
  };
  // The rows show the choice: OK is the default before Yes, and Cancel takes Escape before No,
  // which takes it before OK. With OK and Help there is no cancel button, although OK alone is
  // one. Abort, Retry and Ignore have neither, so Escape does nothing there.
  const Case cases[] = {
      {Btn(mbOK), "btnOK", "btnOK", mrOk},
      {Btn(mbYes) | Btn(mbNo), "btnYES", "btnNO", mrNo},
      {Btn(mbYes) | Btn(mbOK) | Btn(mbCancel), "btnOK", "btnCANCEL", mrCancel},
      {Btn(mbOK) | Btn(mbHelp), "btnOK", "(none)", -1},
      {Btn(mbAbort) | Btn(mbRetry) | Btn(mbIgnore), "(none)", "(none)", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buttons);
    auto form = CreateAppMessageDialog("x", "", mtWarning, c.buttons, 0);
    EXPECT_EQ(Name(form->DefaultButton()), c.defaultButton);
    EXPECT_EQ(Name(form->CancelButton()), c.cancelButton);
    EXPECT_EQ(PressOn(c.buttons, Qt::Key_Escape), c.escape);
  }
  // Key_Enter is the key of the number pad, a different code from Key_Return, and has to work the
  // same.
  EXPECT_EQ(PressOn(Btn(mbOK), Qt::Key_Enter), mrOk);
}

TEST_F(MessageDialogTest, EachButtonEndsWithItsResult) {
  struct Case {
    const char* name;
    const char* caption;
    int result;
  };
  const Case cases[] = {{"btnYES", "&Yes", mrYes},
                        {"btnNO", "&No", mrNo},
                        {"btnOK", "OK", mrOk},
                        {"btnCANCEL", "Cancel", mrCancel},
                        {"btnABORT", "&Abort", mrAbort},
                        {"btnRETRY", "&Retry", mrRetry},
                        {"btnIGNORE", "&Ignore", mrIgnore},
                        {"btnALL", "&All", mrAll}};
  // The nine lowest bits, one for each button from Yes to Help, so that every button stands in the
  // row at once.
  const TMsgDlgButtons all = 0x1FF;
  auto form = CreateAppMessageDialog("x", "", mtWarning, all, 0);
  const auto buttons = form->findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 9);
  EXPECT_EQ(Name(buttons.back()), "btnHELP");
  EXPECT_EQ(buttons.back()->text(), "&Help");
  // Help, the ninth, is left out since it ends nothing. The table has to follow the order of the
  // buttons in the dialog, because it is compared by index.
  for (int i = 0; i < 8; ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(Name(buttons[i]), c.name);
    EXPECT_EQ(buttons[i]->text(), c.caption);
    EXPECT_EQ(buttons[i]->size(), QSize(77, 28));
    if (i > 0) {
      // Each button starts one width and one gap after the last: 77 + 8, so 85 pixels from left
      // edge to left edge.
      EXPECT_EQ(buttons[i]->x(), buttons[i - 1]->x() + 77 + 8);
    }
    // The click is looked up by name in the modal dialog, not in the form built above, which is
    // never shown and only serves for the layout.
    const int result =
        WhileShown([&c](TMessageForm& f) { f.findChild<QPushButton*>(c.name)->click(); },
                   [&] { return ShowAppMessage("x", mtWarning, all, 0); });
    EXPECT_EQ(result, c.result) << c.name;
  }
}

// A letter typed alone (or with Shift) presses the visible button it is the underlined letter of,
// whichever button has the focus; a letter of no button, or typed with Ctrl, does nothing.
// Buttons that share their letter (&Abort, &All) take the focus in turn instead.
TEST_F(MessageDialogTest, TheUnderlinedLetterOfAButtonPressesIt) {
  const TMsgDlgButtons abortRetryIgnoreAll =
      Btn(mbAbort) | Btn(mbRetry) | Btn(mbIgnore) | Btn(mbAll);
  struct Case {
    TMsgDlgButtons Buttons;
    char Letter;
    Qt::KeyboardModifiers Modifiers;
    int FocusIndex;
    int Result;  // -1: the dialog stays open
  };
  // The focus index is set apart from the expected button where it matters: 'y' is typed with the
  // focus on No and must still give Yes, so the result cannot come from the focused button.
  const Case cases[] = {
      {kYesNoCancel, 'n', Qt::NoModifier, 0, mrNo},
      {kYesNoCancel, 'y', Qt::NoModifier, 1, mrYes},
      {kYesNoCancel, 'N', Qt::ShiftModifier, 0, mrNo},
      {kYesNoCancel, 'c', Qt::NoModifier, 0, -1},  // "Cancel" underlines no letter
      {kYesNoCancel, 'n', Qt::ControlModifier, 0, -1},
      {kYesNoCancel, 'x', Qt::NoModifier, 0, -1},
      {Btn(mbYes) | Btn(mbNo), 'n', Qt::NoModifier, 0, mrNo},
      {Btn(mbOK) | Btn(mbHelp), 'o', Qt::NoModifier, 0, -1},
      {abortRetryIgnoreAll, 'r', Qt::NoModifier, 0, mrRetry},
      {abortRetryIgnoreAll, 'i', Qt::NoModifier, 0, mrIgnore},
      {abortRetryIgnoreAll, 'a', Qt::NoModifier, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.Letter) + " on buttons " + std::to_string(c.Buttons));
    const int result = WhileShown(
        [&c](TMessageForm& form) { Type(form, QChar(c.Letter), c.Modifiers); },
        [&c] {
          return ShowAppMessageAt("Tallennetaanko muutokset?", "", mtConfirmation, c.Buttons,
                                  c.FocusIndex, 0, CentreMessagePos, CentreMessagePos);
        });
    EXPECT_EQ(result, c.Result);
  }
  // Abort and All share their letter: the first "a" gives All the focus, the next one Abort.
  std::vector<QString> focused;
  // Nothing here ends the dialog, since a shared letter only moves the focus. WhileShown closes it
  // with -1, and that result is not looked at.
  WhileShown(
      [&focused](TMessageForm& form) {
        for (int i = 0; i < 2; ++i) {
          // The focus starts on Abort, index 0, so the first "a" goes on to All and the second
          // wraps round to Abort. Retry and Ignore are passed over, as their letters differ.
          Type(form, QChar('a'), Qt::NoModifier);
          focused.push_back(Name(form.focusWidget()));
        }
      },
      [&] {
        return ShowAppMessageAt("x", "", mtWarning, abortRetryIgnoreAll, 0, 0, CentreMessagePos,
                                CentreMessagePos);
      });
  EXPECT_EQ(focused, (std::vector<QString>{"btnALL", "btnABORT"}));
  EXPECT_EQ(UnderlinedLetter("&Yes"), QChar('Y'));
  // A doubled "&&" is a literal ampersand and marks no letter, so the search has to go on past it
  // to the J. A caption without a mark gives a null character.
  EXPECT_EQ(UnderlinedLetter("Tom && &Jerry"), QChar('J'));
  EXPECT_TRUE(UnderlinedLetter("Cancel").isNull());
}

// The buttons read in the interface language, Finnish or English, in a dialog built after the
// language changed; each caption fits its button, and its underlined letter presses it.
TEST_F(MessageDialogTest, TheButtonsSpeakTheInterfaceLanguage) {
  // Finnish comes twice, the second time after English, to show that a change back takes effect
  // too. That row lists four captions only, and the loop below goes by the number listed.
  const struct {
    TLanguageFlag Language;
    std::vector<QString> Captions;
    char Yes, No;
  } cases[] = {{LanqFinnish,
                {"&Kyllä", "&Ei", "OK", "Peruuta", "&Keskeytä", "&Uudelleen", "&Ohita", "K&aikki",
                 "O&hje"},
                'k',
                'e'},
               {LanqEnglish,
                {"&Yes", "&No", "OK", "Cancel", "&Abort", "&Retry", "&Ignore", "&All", "&Help"},
                'y',
                'n'},
               {LanqFinnish, {"&Kyllä", "&Ei", "OK", "Peruuta"}, 'k', 'e'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Language);
    InterfaceLanq = c.Language;
    // The language has to be set before the dialog is built, as the captions are compared on a
    // form made after the change.
    auto form = CreateAppMessageDialog("Tallennetaanko muutokset?", "", mtConfirmation, 0x1FF, 0);
    const auto buttons = form->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 9);
    for (std::size_t i = 0; i < c.Captions.size(); ++i) {
      QPushButton* button = buttons[static_cast<qsizetype>(i)];
      EXPECT_EQ(button->text(), c.Captions[i]);
      // The position in the row is cast to the button type, so this also holds the buttons to the
      // order of TMsgDlgBtn.
      EXPECT_EQ(button->text(), MessageButtonCaption(static_cast<TMsgDlgBtn>(i)));
      QString shown = button->text();
      // The mark is not drawn as a character of its own, so it is removed before measuring. The 12
      // pixels added are room for the button's edges: in a button 77 wide a caption may take up to
      // 65.
      shown.remove(QLatin1Char('&'));
      EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(shown) + 12, button->width())
          << shown.toStdString();
    }
    // The same two answers are asked for by the letters of the language: 'k' and 'e' in Finnish
    // must give what 'y' and 'n' give in English.
    for (const auto& [letter, result] : {std::pair{c.Yes, mrYes}, std::pair{c.No, mrNo}}) {
      const int answer = WhileShown(
          [letter](TMessageForm& f) { Type(f, QChar(letter), Qt::NoModifier); },
          [] {
            return ShowAppMessageAt("Tallennetaanko muutokset?", "", mtConfirmation,
                                    kYesNoCancel, 0, 0, CentreMessagePos, CentreMessagePos);
          });
      EXPECT_EQ(answer, result) << letter;
    }
  }
}

TEST_F(MessageDialogTest, HelpOpensTheTopicAndFrameCloseCancels) {
  std::vector<int> topics;
  auto savedHelp = SetHelpContextHandler([&](int ctx) { topics.push_back(ctx); });
  bool openAfterHelp = false;
  const int result = WhileShown(
      [&](TMessageForm& form) {
        // Help must leave the dialog open, so its visibility is noted between the click and the
        // close. Closing by the frame then gives mrCancel, although this set has no Cancel button.
        form.findChild<QPushButton*>("btnHELP")->click();
        openAfterHelp = form.isVisible();
        form.close();
      },
      [] { return ShowAppMessage("x", mtInformation, Btn(mbOK) | Btn(mbHelp), 417); });
  // The handler refers to the local vector, so the old one goes back before the test ends.
  SetHelpContextHandler(std::move(savedHelp));
  EXPECT_TRUE(openAfterHelp);
  EXPECT_EQ(topics, std::vector<int>{417});
  EXPECT_EQ(result, mrCancel);
}

// The width of a title bar showing the caption as the window system writes it, "Virhe —
// Korvalinjari", in bold, with the window's icon and three buttons beside it.
int TitleBarWidth(const std::string& caption) {
  QFont bold = QGuiApplication::font();
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(QString::fromStdString(caption) +
                                              QStringLiteral(" \u2014 Korvalinjari")) +
         110;
}

TEST_F(MessageDialogTest, ShortTextGivesTheMinimumSize) {
  const QString program = QGuiApplication::applicationDisplayName();
  // The display name is part of the title as shown and so of the width expected. It is fixed here
  // for the title checks and put back after them.
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Korvalinjari"));
  auto form = CreateAppMessageDialog("Virhe", "x", mtError, Btn(mbOK), 0);
  const QLabel* text = form->findChild<QLabel*>("Message");
  const QLabel* image = form->findChild<QLabel*>("Image");
  ASSERT_NE(text, nullptr);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->pos(), QPoint(10, 10));
  const int iconH = image->height();
  // The height and the position of the text expected below are reckoned from the icon, which only
  // holds while the icon is the taller of the two.
  ASSERT_GT(iconH, text->height());
  // The whole title "x — Korvalinjari" fits.
  const int width = std::max(150, TitleBarWidth("x"));
  EXPECT_EQ(form->width(), width);
  // Above the icon are 10 pixels; below it 56: 20 to the button, 28 for the button and 8 under it.
  // An icon 32 high would give 32 + 10 + 56 = 98, well over the minimum of 55.
  EXPECT_EQ(form->height(), std::max(55, iconH + 10 + 56));
  // The text is centred on the icon and 15 pixels right of it.
  EXPECT_EQ(text->x(), 10 + image->width() + 15);
  EXPECT_EQ(text->y(), 10 + iconH / 2 - text->height() / 2);
  // One button, centred: width / 2 - (77 + 30) / 2 + 15, 20 below the icon.
  const QPushButton* ok = form->findChild<QPushButton*>("btnOK");
  // In integers (77 + 30) / 2 is 53. In a dialog 150 wide the button starts at 75 - 53 + 15 = 37
  // and ends at 114, leaving 36 on the right.
  EXPECT_EQ(ok->geometry(), QRect(width / 2 - 53 + 15, 10 + iconH + 20, 77, 28));

  // Every title shows whole, a long one widening the dialog.
  for (const std::string caption :
       {"Error", "Virhe", "Virheellinen syöte",
        "Korvalinjari - virheellinen syöte teräspaalun tiedoissa"}) {
    form = CreateAppMessageDialog("Virhe", caption, mtError, Btn(mbOK), 0);
    EXPECT_EQ(form->width(), std::max(150, TitleBarWidth(caption))) << caption;
    EXPECT_EQ(form->windowTitle().toStdString(), caption);
  }
  QGuiApplication::setApplicationDisplayName(program);

  // Without an icon the text starts at the margin.
  form = CreateAppMessageDialog("Virhe", "x", mtCustom, Btn(mbOK), 0);
  EXPECT_EQ(form->findChild<QLabel*>("Image"), nullptr);
  text = form->findChild<QLabel*>("Message");
  EXPECT_EQ(text->pos(), QPoint(10, 10));
  // With no icon the height of the text takes its place in the same sum.
  EXPECT_EQ(form->height(), std::max(55, text->height() + 10 + 56));
}

TEST_F(MessageDialogTest, LongTextWrapsAtHalfTheScreen) {
  std::string text;
  // Forty times 29 characters, 1160 in all, enough to need several lines on the screen.
  for (int i = 0; i < 40; ++i)
    text += "Paalun kapasiteetti ylittyy. ";
  auto form = CreateAppMessageDialog(text, "", mtWarning, kYesNoCancel, 0);
  const QLabel* label = form->findChild<QLabel*>("Message");
  const int half = QGuiApplication::primaryScreen()->geometry().width() / 2;
  const int lineHeight = QFontMetrics(form->font()).lineSpacing();
  EXPECT_LE(label->width(), half);
  // Lines break between words, so the label may fall somewhat short of half the screen, but it
  // must use most of it and not wrap early.
  EXPECT_GT(label->width(), half * 3 / 4);
  EXPECT_GT(label->height(), 5 * lineHeight);
  EXPECT_EQ(form->height(), label->height() + 10 + 56);
  // The width is that of the text, the two margins of 10, the icon and the 15 pixels between icon
  // and text. The buttons add nothing, as the row of three is narrower.
  EXPECT_EQ(form->width(), label->width() + 20 + form->findChild<QLabel*>("Image")->width() + 15);
  // The label wraps its text into the same box.
  EXPECT_EQ(label->heightForWidth(label->width()), label->height());

  // A file name longer than the line (250 characters, no blank in it) goes on over as many lines
  // as it needs, and the dialog stays as narrow as for any other long text.
  const std::string path = "/home/user/Documents/" + std::string(246, 'x') + ".Vuv";
  auto tooLong = CreateAppMessageDialog(
      "Cannot save file " + path + ": cannot replace the old file (File name too long)", "",
      mtError, Btn(mbOK), 0);
  const QLabel* long1 = tooLong->findChild<QLabel*>("Message");
  EXPECT_LE(long1->width(), half);
  EXPECT_LE(tooLong->width(), QGuiApplication::primaryScreen()->availableGeometry().width());
  EXPECT_EQ(long1->heightForWidth(long1->width()), long1->height());
  // Line feeds may be put into the long name to break it. With them taken out the text must be the
  // one given, so no character was lost or changed.
  EXPECT_EQ(long1->text().remove('\n'),
            QString::fromStdString("Cannot save file " + path +
                                   ": cannot replace the old file (File name too long)"));
  // Measured again with word wrapping, the text must stay within half the screen. A name without
  // blanks would stick out here if it had no breaks of its own.
  EXPECT_LE(QFontMetrics(tooLong->font())
                .boundingRect(QRect(0, 0, half, 0), Qt::TextWordWrap, long1->text())
                .width(),
            half);
  // A caption too long for the screen does not widen the dialog past it either.
  auto longTitle = CreateAppMessageDialog("x", path, mtError, Btn(mbOK), 0);
  EXPECT_LE(longTitle->width(), QGuiApplication::primaryScreen()->availableGeometry().width());

  // A carriage return breaks the line.
  auto twoLines = CreateAppMessageDialog("Ensimmäinen\rToinen", "", mtCustom, Btn(mbOK), 0);
  // The expected height is measured from the same words with a line feed in place of the carriage
  // return, so the two must wrap alike.
  EXPECT_EQ(twoLines->findChild<QLabel*>("Message")->height(),
            QFontMetrics(twoLines->font())
                .boundingRect(QRect(0, 0, half, 0), Qt::TextWordWrap, "Ensimmäinen\nToinen")
                .height());
}

TEST_F(MessageDialogTest, PositionOnTheDesktopOrCentred) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  struct Case {
    int x, y;
    bool centred;
  };
  // One coordinate off the screen is enough to drop both: in the last two rows the other one, 50
  // or 60, is valid and is still not used.
  const Case cases[] = {{CentreMessagePos, CentreMessagePos, true},
                        {50, 60, false},
                        {50, screen.bottom() + 100, true},
                        {screen.right() + 100, 60, true}};
  for (const Case& c : cases) {
    QPoint at;
    QSize size;
    WhileShown(
        [&](TMessageForm& form) {
          // Position and size are taken while the dialog is up, because the form is not at hand
          // once the call has returned.
          at = form.pos();
          size = form.size();
          form.close();
        },
        [&] { return ShowAppMessagePos("Sijainti", mtInformation, Btn(mbOK), 0, c.x, c.y); });
    // The expected corner is half the space left over on each axis: on a screen 1000 wide that
    // starts at 0, a dialog 150 wide begins at (1000 - 150) / 2 = 425.
    const QPoint expected = c.centred ? QPoint(screen.left() + (screen.width() - size.width()) / 2,
                                               screen.top() + (screen.height() - size.height()) / 2)
                                      : QPoint(c.x, c.y);
    EXPECT_EQ(at, expected) << c.x << "," << c.y;
  }
}

TEST_F(MessageDialogTest, CentredOverTheForm) {
  // This window is never shown; only its place and size matter. The message is centred on its
  // frame and not on the screen: a dialog 150 wide would begin at 120 + (500 - 150) / 2 = 295.
  QWidget over;
  over.setGeometry(120, 80, 500, 360);
  QPoint at;
  QSize size;
  const int result = WhileShown(
      [&](TMessageForm& form) {
        at = form.pos();
        size = form.size();
        Press(form, Qt::Key_Return);
      },
      [&] { return ShowAppMessageOver(&over, "Yli", "Otsikko", mtWarning, Btn(mbOK), 0, 0); });
  EXPECT_EQ(result, mrOk);
  const QRect frame = over.frameGeometry();
  EXPECT_EQ(at, QPoint(frame.left() + (frame.width() - size.width()) / 2,
                       frame.top() + (frame.height() - size.height()) / 2));
}

TEST_F(MessageDialogTest, BeepsByTypeOnlyWithSoundOn) {
  struct Case {
    TMsgDlgType type;
    bool sound;
    std::vector<uint32_t> beeps;
  };
  // Each type has its own beep, the custom one the plain MB_OK. The first two rows show that with
  // the sound off nothing is asked for at all, whatever the type.
  const Case cases[] = {{mtError, false, {}},
                        {mtCustom, false, {}},
                        {mtCustom, true, {MB_OK}},
                        {mtWarning, true, {MB_ICONEXCLAMATION}},
                        {mtError, true, {MB_ICONHAND}},
                        {mtInformation, true, {MB_ICONASTERISK}},
                        {mtConfirmation, true, {MB_ICONQUESTION}}};
  for (const Case& c : cases) {
    Beeps.clear();
    SoundOn = c.sound;
    WhileShown([](TMessageForm& form) { form.close(); },
               [&] { return ShowAppMessage("Piip", c.type, Btn(mbOK), 0); });
    EXPECT_EQ(Beeps, c.beeps) << c.type << " sound " << c.sound;
  }
  // A message may name a beep of its own.
  TAppMessageRequest request;
  request.Text = "Piip";
  request.DlgType = mtError;
  // The type alone would give MB_ICONHAND, as the table above shows; the beep named in the request
  // takes its place.
  request.Beep = MB_ICONASTERISK;
  SoundOn = true;
  Beeps.clear();
  WhileShown([](TMessageForm& form) { form.close(); },
             [&] { return ShowAppMessageRequest(request); });
  EXPECT_EQ(Beeps, std::vector<uint32_t>{MB_ICONASTERISK});
}

TEST_F(MessageDialogTest, TheArrowCursorIsShownAndTheOldOneComesBack) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // A shape neither the test nor the dialog sets, so the check below fails if the action never
  // ran.
  Qt::CursorShape during = Qt::BlankCursor;
  WhileShown(
      [&](TMessageForm& form) {
        during = QApplication::overrideCursor()->shape();
        form.close();
      },
      [] { return ShowAppMessage("Odota", mtInformation, Btn(mbOK), 0); });
  EXPECT_EQ(during, Qt::ArrowCursor);
  // The wait cursor must still be on Qt's stack of override cursors: the dialog may take off only
  // the arrow it put there. The last line removes the one this test pushed.
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  QApplication::restoreOverrideCursor();
}

// An entry field with the limits it shows; a limit of "?" cannot be read.
class TFakeRangeField : public IEntryFieldRange {
 public:
  TFakeRangeField(std::string lo, std::string hi) : FLo(std::move(lo)), FHi(std::move(hi)) {}
  std::string RangeLo() const override { return Read(FLo); }
  std::string RangeHi() const override { return Read(FHi); }

 private:
  static std::string Read(const std::string& s) {
    if (s == "?") throw std::runtime_error("no limit");
    return s;
  }
  std::string FLo, FHi;
};

class EntryFieldErrorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FSavedLanq = InterfaceLanq;
    // Language 1 gives the Finnish texts the tests expect. The list already holds three entries
    // when the error texts are added, as they share it with others.
    InterfaceLanq = 1;
    AddEntryErrorTexts(List);
  }
  void TearDown() override { InterfaceLanq = FSavedLanq; }

  std::vector<std::string> List{"a", "b", "c"};
  QWidget Form;

 private:
  uint32_t FSavedLanq = 1;
};

TEST_F(EntryFieldErrorTest, RangeErrorAddsTheLimits) {
  // Takes the place of the dialog for as long as it lives: each request is kept and answered at
  // once, so nothing is shown and no event loop is needed.
  test::TScriptedMessages messages;
  const TFakeRangeField field("400", "1220");
  ShowEntryFieldError(&field, oeRangeError, "Value out of range", &List, &Form, 0);
  ASSERT_EQ(messages.Count(), 1u);
  const TAppMessageRequest& r = messages.Last();
  EXPECT_EQ(r.Caption, "Virheellinen syöte");
  // The text from the list replaces the field's own, and the range follows after a carriage
  // return, which the dialog shows as a line break.
  EXPECT_EQ(r.Text, "Syötetty arvo ei ole hyväksyttävällä aluella\r(400 <= X <=1220)");
  EXPECT_EQ(r.DlgType, mtError);
  EXPECT_EQ(r.Buttons, Btn(mbOK));
  EXPECT_EQ(r.FocusIndex, 0);
  EXPECT_EQ(r.OverForm, &Form);

  // With a help topic the Help button joins OK.
  ShowEntryFieldError(&field, oeRangeError, "Value out of range", &List, &Form, 88);
  EXPECT_EQ(messages.Last().Buttons, Btn(mbOK) | Btn(mbHelp));
  EXPECT_EQ(messages.Last().HelpCtx, 88);

  // Limits that cannot be read leave the field's own text.
  const TFakeRangeField broken("400", "?");
  // One bad limit is enough: the low one, 400, can be read, yet no half range is shown. The
  // exception does not reach the caller, and the title stays Finnish.
  ShowEntryFieldError(&broken, oeRangeError, "Value out of range", &List, &Form, 0);
  EXPECT_EQ(messages.Last().Text, "Value out of range");
  EXPECT_EQ(messages.Last().Caption, "Virheellinen syöte");

  // No field, no range line.
  ShowEntryFieldError(nullptr, oeRangeError, "Value out of range", &List, &Form, 0);
  EXPECT_EQ(messages.Last().Text, "Syötetty arvo ei ole hyväksyttävällä aluella");
}

TEST_F(EntryFieldErrorTest, TitleAndTextByLanguageCodeAndList) {
  struct Case {
    uint32_t lanq;
    int code;
    bool withList;
    const char* caption;
    const char* text;
  };
  // A text from the list needs three things together: language 1 or 2, a code that has an entry,
  // and a list. Language 4, the codes 263 and 255, and the null list each break one of them, and
  // then title and text both fall back.
  const Case cases[] = {
      {1, oeInvalidNumber, true, "Virheellinen syöte", "Syötetty arvo ei ole oikeaa tyyppiä"},
      {2, oePartialEntry, true, "Virheellinen syöte", "Osittain täytettyjä kenttiä ei sallita"},
      {1, oeRequiredField, true, "Virheellinen syöte", "Syöttökenttä on täytettävä"},
      {4, oeInvalidNumber, true, "Error", "Own text"},
      {1, 263, true, "Error", "Own text"},
      {1, 255, true, "Error", "Own text"},
      {1, oeInvalidDate, false, "Error", "Own text"},
  };
  test::TScriptedMessages messages;
  for (const Case& c : cases) {
    InterfaceLanq = c.lanq;
    ShowEntryFieldError(nullptr, c.code, "Own text", c.withList ? &List : nullptr, &Form, 0);
    EXPECT_EQ(messages.Last().Caption, c.caption) << c.code;
    EXPECT_EQ(messages.Last().Text, c.text) << c.code;
  }
  // English keeps the field's own text but still shows the limits.
  InterfaceLanq = 4;
  const TFakeRangeField field("400", "1220");
  ShowEntryFieldError(&field, oeRangeError, "Value out of range", &List, &Form, 0);
  EXPECT_EQ(messages.Last().Caption, "Error");
  EXPECT_EQ(messages.Last().Text, "Value out of range\r(400 <= X <=1220)");

  // An empty entry of a translated list gives way to the field's own text.
  InterfaceLanq = 1;
  // Only the text of the date error is emptied, so the title is still the translated one while the
  // text falls back: the two are chosen apart.
  List[EntryErrorTextsBegin + 4] = "";
  ShowEntryFieldError(nullptr, oeInvalidDate, "Bad date", &List, &Form, 0);
  EXPECT_EQ(messages.Last().Caption, "Virheellinen syöte");
  EXPECT_EQ(messages.Last().Text, "Bad date");
}

TEST(ScriptedMessages, AnswersFromTheQueueThenTheDefaultAndRestores) {
  {
    // Answers are used up in the order queued. With the queue empty, and no answer given to the
    // constructor, the result is that of the default button: Yes for the third message, OK for the
    // fifth.
    test::TScriptedMessages messages;
    messages.Answer(mrNo).Answer(mrCancel);
    EXPECT_EQ(ShowAppMessage("1", mtConfirmation, kYesNoCancel, 3), mrNo);
    EXPECT_EQ(ShowAppMessageAt("2", "Otsikko", mtWarning, kYesNoCancel, 2, 0, 5, 6), mrCancel);
    EXPECT_EQ(ShowAppMessage("3", mtConfirmation, kYesNoCancel, 0), mrYes);
    ASSERT_EQ(messages.Count(), 3u);
    EXPECT_EQ(messages.Requests()[0].HelpCtx, 3);
    EXPECT_EQ(messages.Requests()[1].Caption, "Otsikko");
    EXPECT_EQ(messages.Requests()[1].FocusIndex, 2);
    EXPECT_EQ(messages.Requests()[1].X, 5);
    {
      // While the inner one lives it takes the messages, answering with its own default, mrAbort.
      // When it goes, the outer one is in place again, and its count is 4, for messages 1, 2, 3
      // and 5.
      test::TScriptedMessages inner(mrAbort);
      EXPECT_EQ(ShowAppMessage("4", mtError, Btn(mbOK), 0), mrAbort);
      EXPECT_EQ(inner.Count(), 1u);
    }
    EXPECT_EQ(ShowAppMessage("5", mtError, Btn(mbOK), 0), mrOk);
    EXPECT_EQ(messages.Count(), 4u);
  }
  // Gone: the headless answer again (no dialog in this test).
  EXPECT_EQ(ShowAppMessage("6", mtError, Btn(mbRetry) | Btn(mbCancel), 0), mrCancel);
}

}  // namespace
}  // namespace korvalinjari
