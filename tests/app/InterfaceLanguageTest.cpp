// Every window and dialog of the program speaks the interface language chosen: started in Finnish
// or in English, each window opened through the program's own actions, then the language
// switched to the other one and back through the settings dialog, each time with every window
// opened again. No caption, hint, button or list item a user can see is a text of the other
// language (one of the interface texts that differ between the built-in Finnish list and the
// English language file, less those the program keeps in one language on purpose), no text is
// cut (the shared layout check), and no message shown on the way is in the other language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BaseKayttajaDlg.h"
#include "ColumnGrid.h"
#include "FrMainFrame.h"
#include "FrStandardPilePopup.h"
#include "FrTulval.h"
#include "FrValuInfo.h"
#include "FrVivuzFrame.h"
#include "KaytPara.h"
#include "LayoutCheck.h"
#include "PolyList.h"
#include "ResultPagesFixture.h"
#include "Ribbon.h"
#include "VivuzText.h"
#include "WaitingDialog.h"
#include "ui_FrMainFrame.h"
#include "ui_FrPrintFrame.h"
#include "ui_FrVivuzFrame.h"
#include "ui_KaytPara.h"

namespace korvalinjari {
namespace {

// Texts the program shows in one language whatever the interface language: the captions of the
// user-group dialog, the product names of the wall types, the file dialogs' filter, the language
// names of the settings dialog, the name of the user lists' own product and the user groups'
// names of the profile catalogue.
const char* const kPinnedTexts[] = {"ZavezErod", "Win ver (*.Vuv)", "France", "Polish",
                                    "Dutch",     "Custom",          "SuperUser Group"};
// The windows kept as screenshots in each language: the pile list editor, a sheet-pile editor,
// the settings dialog, the file menu's page of options, the quantities and the database
// editors' pages, the zig-zag wall's result pages, and the pile page on a small screen.
const char* const kWindowsShot[] = {"EditVXlPiles",         "EditArcelor",
                                    "settings",             "file menu 3",
                                    "Type1Concrete page 5", "Type1Concrete page 6",
                                    "Type3Concrete page 3", "Type3Concrete page 4",
                                    "page 2 at 1024 x 768"};
// Windows whose captions stay Finnish on purpose: only their layout is checked.
const char* const kPinnedWindows[] = {"korvalinjari::TBaseKayttajaDlg"};

// A text as compared: without accelerator marks, blanks trimmed and collapsed.
std::string Plain(const QString& text) {
  QString t = text;
  t.replace(QLatin1String("&&"), QLatin1String("\x01"));
  t.remove(QLatin1Char('&'));
  t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return t.simplified().toStdString();
}

// The parts of a text a user reads one at a time: a hint's tool tip and status-bar text, the
// lines of a message.
std::vector<std::string> Parts(const std::string& text) {
  std::vector<std::string> parts;
  for (const QString& part :
       QString::fromStdString(text).split(QRegularExpression(QStringLiteral("[|\r\n]")))) {
    const std::string p = Plain(part);
    if (!p.empty()) parts.push_back(p);
  }
  return parts;
}

// The words of a text as compared one by one: its runs of letters, in lower case, of three
// letters or more ("Ulompi putki:" gives "ulompi" and "putki").
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  for (const QString& word : QString::fromStdString(text).split(
           QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts))
    if (word.size() >= 3) words.push_back(word.toLower().toStdString());
  return words;
}

// The texts of one language that the other language does not use: each part of an interface
// text that differs between the two lists and is none of the other list's parts, and each word
// of those parts that no text of the other list has.
class TForeignTexts {
 public:
  TForeignTexts(const TTextList& foreign, const TTextList& native) {
    std::set<std::string> nativeParts, nativeWords;
    for (const std::string& text : native)
      for (const std::string& p : Parts(text)) {
        nativeParts.insert(p);
        for (const QString& word : QString::fromStdString(p).split(QLatin1Char(' ')))
          FNativeWords.insert(word.toStdString());
        for (const std::string& word : Words(p))
          nativeWords.insert(word);
      }
    for (const char* pinned : kPinnedTexts)
      for (const std::string& word : Words(pinned))
        nativeWords.insert(word);
    for (const char* pinned : kPinnedTexts)
      nativeParts.insert(pinned);
    const std::size_t n = std::min(foreign.size(), native.size());
    for (std::size_t i = 1; i < n; ++i) {
      if (foreign[i] == native[i] || foreign[i] == "Vapaa/Free") continue;
      for (const std::string& p : Parts(foreign[i])) {
        if (nativeParts.contains(p)) continue;
        for (const std::string& word : Words(p))
          if (!nativeWords.contains(word)) FWords.emplace(word, i);
        if (p.find('%') == std::string::npos) {
          FTexts.emplace(p, i);
          continue;
        }
        // A format: its fixed words around whatever fills it.
        QString pattern = QRegularExpression::escape(QString::fromStdString(p));
        pattern.replace(QRegularExpression(QStringLiteral("%(\\\\.)?[0-9]*[sdf]")),
                        QStringLiteral(".*"));
        QString words = QString::fromStdString(p);
        words.remove(QRegularExpression(QStringLiteral("%[.0-9]*[sdf]|[^\\p{L}]")));
        if (words.size() >= 6)
          FFormats.push_back(
              {QRegularExpression(QRegularExpression::anchoredPattern(pattern)), p, i});
      }
    }
  }

  // The number of the foreign text that the shown text is, or -1.
  int Find(const std::string& shown) const {
    for (const std::string& p : Parts(shown)) {
      // The text itself, or framed by brackets ("[kpl]"), or a word of it ("4 kpl").
      QString bare = QString::fromStdString(p);
      bare.remove(QRegularExpression(QStringLiteral("^[\\[(]+|[\\])]+$")));
      for (const std::string& candidate : {p, bare.toStdString()})
        if (auto it = FTexts.find(candidate); it != FTexts.end())
          return static_cast<int>(it->second);
      for (const QString& word : QString::fromStdString(p).split(QLatin1Char(' '))) {
        if (word.size() < 3 || word.contains(QRegularExpression(QStringLiteral("[0-9]"))) ||
            FNativeWords.contains(word.toStdString()))
          continue;
        if (auto it = FTexts.find(word.toStdString()); it != FTexts.end())
          return static_cast<int>(it->second);
      }
      for (const TFormat& f : FFormats)
        if (f.Pattern.match(QString::fromStdString(p)).hasMatch()) return static_cast<int>(f.Index);
      // A word that only the other language uses, whatever the text around it.
      for (const std::string& word : Words(p))
        if (auto it = FWords.find(word); it != FWords.end()) return static_cast<int>(it->second);
    }
    return -1;
  }

 private:
  struct TFormat {
    QRegularExpression Pattern;
    std::string Text;
    std::size_t Index;
  };
  std::map<std::string, std::size_t> FTexts;
  // The words of the other language's texts that no text of this language has, each with the
  // first text it is in.
  std::map<std::string, std::size_t> FWords;
  std::vector<TFormat> FFormats;
  // Every word of the language's own texts: a word of a shown text that is one of them is the
  // language's own (a product name, a unit), whatever the other language uses it for.
  std::set<std::string> FNativeWords;
};

// What a user reads on a window: its title, and of every control shown its caption, hint, status
// text, the items of its list and of the menu it opens, each with where it stands.
std::vector<std::pair<std::string, std::string>> ShownTexts(const QWidget& window) {
  std::vector<std::pair<std::string, std::string>> texts;
  const auto add = [&](const QObject* where, const QString& text) {
    if (text.trimmed().isEmpty()) return;
    texts.emplace_back(where->objectName().isEmpty() ? std::string(where->metaObject()->className())
                                                     : where->objectName().toStdString(),
                       text.toStdString());
  };
  add(&window, window.windowTitle());
  std::vector<const QWidget*> widgets{&window};
  for (const QWidget* w : window.findChildren<QWidget*>())
    if (!w->isWindow() && w->isVisibleTo(&window)) widgets.push_back(w);
  for (const QWidget* w : widgets) {
    add(w, w->toolTip());
    add(w, w->statusTip());
    if (auto* label = qobject_cast<const QLabel*>(w))
      add(w, Qt::mightBeRichText(label->text())
                 ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                 : label->text());
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
      // A tool button that shows its picture alone shows no caption.
      if (auto* tool = qobject_cast<const QToolButton*>(w);
          tool == nullptr || tool->toolButtonStyle() != Qt::ToolButtonIconOnly ||
          tool->icon().isNull())
        add(w, button->text());
      if (auto* item = qobject_cast<const TPolyListItem*>(w)) add(w, item->Description());
      if (auto* tool = qobject_cast<const QToolButton*>(w); tool && tool->menu())
        for (const QAction* a : tool->menu()->actions()) {
          add(a, a->text());
          add(a, a->toolTip());
          add(a, a->statusTip());
        }
      if (auto* push = qobject_cast<const QPushButton*>(w); push && push->menu())
        for (const QAction* a : push->menu()->actions())
          add(a, a->text());
    }
    if (auto* group = qobject_cast<const QGroupBox*>(w)) add(w, group->title());
    if (auto* tabs = qobject_cast<const QTabWidget*>(w))
      for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i)) {
          add(w, tabs->tabText(i));
          add(w, tabs->tabToolTip(i));
        }
    if (auto* box = qobject_cast<const QComboBox*>(w))
      for (int i = 0; i < box->count(); ++i)
        add(w, box->itemText(i));
    if (auto* list = qobject_cast<const QListWidget*>(w))
      for (int i = 0; i < list->count(); ++i)
        add(w, list->item(i)->text());
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) add(w, edit->placeholderText());
    if (auto* grid = qobject_cast<const TColumnGrid*>(w))
      for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColCount(); ++c)
          add(w, QString::fromStdString(grid->Cell(c, r)));
  }
  return texts;
}

// Of every control shown that carries a caption of its own (a group box's title, a button's or
// a label's text), whether it shows one, by where it stands: "Form/ToolBarPager/..." with the
// names of the widgets it lies in. Controls of one place and name are counted together.
struct TCaptionCount {
  int Shown = 0;
  int Captioned = 0;
};
using TCaptionCounts = std::map<std::string, TCaptionCount>;
void CountCaptions(const QWidget& window, const std::string& where, TCaptionCounts& counts) {
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (w->isWindow() || !w->isVisibleTo(&window)) continue;
    QString caption;
    if (auto* group = qobject_cast<const QGroupBox*>(w))
      caption = group->title();
    else if (auto* label = qobject_cast<const QLabel*>(w)) {
      if (!label->pixmap().isNull() || label->movie() != nullptr) continue;
      caption = label->text();
    } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
      if (auto* tool = qobject_cast<const QToolButton*>(w);
          tool != nullptr && (tool->toolButtonStyle() == Qt::ToolButtonIconOnly ||
                              tool->parentWidget() == nullptr ||
                              qobject_cast<const QTabBar*>(tool->parentWidget()) != nullptr))
        continue;
      caption = button->text();
    } else {
      continue;
    }
    std::string path;
    for (const QWidget* c = w; c != nullptr && c != &window; c = c->parentWidget())
      path = "/" + (c->objectName().isEmpty() ? std::string(c->metaObject()->className())
                                              : c->objectName().toStdString()) +
             path;
    TCaptionCount& count = counts[where + ": " + path];
    ++count.Shown;
    if (!caption.trimmed().isEmpty()) ++count.Captioned;
  }
}

class InterfaceLanguageTest : public test::ResultPagesFixture,
                              public ::testing::WithParamInterface<TLanguageFlag> {
 protected:
  InterfaceLanguageTest()
      : FStartLanguage("KORVALINJARI_LANGID", GetParam() == LanqFinnish ? "1035" : "2057") {}

  void SetUp() override {
    ResultPagesFixture::SetUp();
    // The windows the program creates beside its main window.
    ValuInfoDld = new TValuInfoDld(Form.get());
    StandardPilePopup = new TStandardPilePopup(Form.get());
    WaitingDlg = new TWaitingDlg(Form.get());
    // The two lists: the built-in Finnish one and the English language file.
    const TTextList shown = *UIStrings;
    SetDefaultTexts();
    FFinnish = *UIStrings;
    ASSERT_EQ(ReadLanguageFile(FEnglish, "Korvalinjari.TEN", "", UIStringsCount, true, false), 0);
    *UIStrings = shown;
  }
  void TearDown() override {
    ValuInfoDld = nullptr;
    StandardPilePopup = nullptr;
    WaitingDlg = nullptr;
    ResultPagesFixture::TearDown();
  }

  using TLook = std::function<void(QWidget& window, const std::string& where)>;

  // Runs `act` on the modal dialog that `open` opens, as soon as it is up, then closes it if it
  // is still open. Whether a dialog came up is the result.
  bool WithDialog(const std::function<void()>& open, const std::function<void(QDialog&)>& act) {
    bool seen = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      watch.stop();
      seen = true;
      auto* dialog = qobject_cast<QDialog*>(modal);
      EXPECT_NE(dialog, nullptr) << modal->metaObject()->className();
      if (dialog != nullptr) act(*dialog);
      if (modal->isVisible()) modal->close();
    });
    watch.start();
    open();
    watch.stop();
    return seen;
  }
  // Looks at the dialog on every page of its tabs.
  static void LookAtEveryTab(QWidget& window, const std::string& where, const TLook& look) {
    look(window, where);
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
      if (!tabs->isVisibleTo(&window)) continue;
      const int shown = tabs->currentIndex();
      for (int i = 0; i < tabs->count(); ++i) {
        if (i == shown || !tabs->isTabVisible(i) || !tabs->isTabEnabled(i)) continue;
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        look(window, where + " " + tabs->tabText(i).toStdString());
      }
      tabs->setCurrentIndex(shown);
    }
  }
  void InDialog(const std::string& where, const TLook& look, const std::function<void()>& open) {
    EXPECT_TRUE(WithDialog(open,
                           [&](QDialog& dialog) {
                             QApplication::processEvents();
                             LookAtEveryTab(dialog, where, look);
                           }))
        << where << ": no dialog";
  }

  TTMSFrame& Menu() const { return *Form->TMSFrame1; }
  void OpenFileMenuPage(int page) {
    Form->FileTabBtnClick(Ui().ToolBarPager->FileTabButton());
    Menu().ChangePage(page);
    QApplication::processEvents();
  }

  // Every window the program has, opened as the user opens it.
  void VisitEveryWindow(const TLook& look) {
    // The window as it stands, before another page is opened (which sets some texts anew).
    look(*Form, "as it stands");
    // The ribbon's pages with their bodies, for a design of each wall type (the zig-zag wall's
    // result pages show its two tubes), the last one the design the test began with.
    for (const char* design : {"Type2Concrete", "Type3Concrete", "Type1Concrete"}) {
      Compute(design);
      for (int page = 0; page < Ui().ToolBarPager->count(); ++page) {
        OpenPage(page);
        look(*Form, std::string(design) + " page " + std::to_string(page));
      }
    }
    // Changed again, as the test began with it: the changed mark shows through the language
    // changes.
    TypeAndLeave(Ui().ProjectFld, "Pier 7");
    ASSERT_TRUE(DesignModel.ModelChanged);
    // Maximised on a screen of 1024 x 768, the ribbon shows every tab whole: its caption in
    // full inside the tab row.
    OpenPage(Form->FPilePageId);
    const QSize size = Form->size();
    Form->resize(kSmallScreenClient);
    QApplication::processEvents();
    EXPECT_EQ(test::LayoutReport(Ui().ToolBarPager), "") << "at 1024 x 768";
    look(*Form, "page " + std::to_string(Form->FPilePageId) + " at 1024 x 768");
    Form->resize(size);
    QApplication::processEvents();
    // The pile page's notes: the accurate calculation's and the CO2 figures' explanations.
    OpenPage(Form->FPilePageId);
    Ui::TVivuzFrame& pile = *Form->PileFrame->ui;
    pile.AccCalcIcon->click();
    Form->PileFrame->findChild<QToolButton*>(QStringLiteral("CO2InfoIcon"))->click();
    QApplication::processEvents();
    look(*Form, "pile page notes");
    pile.AccCalcIcon->click();
    Form->PileFrame->findChild<QToolButton*>(QStringLiteral("CO2InfoIcon"))->click();
    // The accurate calculation's waiting dialog.
    InDialog("waiting dialog", look, [&] { pile.AccCalcBtn->click(); });
    // The file menu's pages.
    for (int page = 1; page <= 4; ++page) {
      OpenFileMenuPage(page);
      look(*Form, "file menu " + std::to_string(page));
    }
    // The settings dialog, whole and for the report language alone.
    OpenFileMenuPage(3);
    InDialog("settings", look, [&] { Menu().InterfaceItem->click(); });
    OpenFileMenuPage(2);
    InDialog("report language", look,
             [&] { QTest::mouseClick(Menu().PrintFrame()->ui->FlagAnimated, Qt::LeftButton); });
    // The print page's margins and preview.
    OpenFileMenuPage(2);
    InDialog("margins", look, [&] { Menu().PrintFrame()->ui->MarginsBtn->click(); });
    OpenFileMenuPage(2);
    InDialog("preview", look, [&] { Menu().PrintFrame()->ui->PrintPrevBtn->click(); });
    // The user groups: the catalogue editor and the group chooser.
    OpenFileMenuPage(3);
    InDialog("profile catalogue", look, [&] { Menu().UsersItem->click(); });
    OpenFileMenuPage(3);
    InDialog("user group", look, [&] { Menu().ChangeUserItem->click(); });
    // The database editors.
    OpenPage(Form->FEditPageId);
    for (QAction* editor :
         {Ui().EditVXlPiles, Ui().EditVYlPiles, Ui().EditPileStrengths, Ui().EditArcelor,
          Ui().EditHoeschZ, Ui().EditHoeschU, Ui().EditVitkovice, Ui().EditAnshanZizhu,
          Ui().EditEmiratesSteel, Ui().EditSheetStrengths, Ui().EditBarSize, Ui().EditBarStrength,
          Ui().EditConcrete})
      InDialog(editor->objectName().toStdString(), look, [&] { editor->trigger(); });
    OpenPage(Form->FPilePageId);
  }

  // Checks the window in the language: nothing foreign shown, nothing cut.
  TLook Checker(TLanguageFlag language) {
    const bool finnish = language == LanqFinnish;
    auto foreign = std::make_shared<TForeignTexts>(finnish ? FEnglish : FFinnish,
                                                   finnish ? FFinnish : FEnglish);
    const std::string name = finnish ? "Finnish" : "English";
    return [this, foreign, name](QWidget& window, const std::string& where) {
      SCOPED_TRACE(name + ", " + where);
      ++FWindowsSeen;
      // The layouts of a page shown again settle one level an event: as they have before the
      // user can look. The preview's page picture is the page's, not a control: it is left out.
      for (int i = 0; i < 8; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      QApplication::processEvents();
      EXPECT_EQ(test::LayoutReport(&window, {"PagePanel"}), "");
      CountCaptions(window, where, FCaptions.back());
      // The windows whose captions follow the language now, kept to be looked at.
      if (std::find(std::begin(kWindowsShot), std::end(kWindowsShot), where) !=
          std::end(kWindowsShot)) {
        QString file = QString::fromStdString("InterfaceLanguage_" + name + "_" + where + ".png");
        file.replace(QLatin1Char(' '), QLatin1Char('_'));
        EXPECT_TRUE(window.grab().save(
            QString::fromStdString((test::ArtifactsDir() / file.toStdString()).string())));
      }
      const std::string cls = window.metaObject()->className();
      if (std::find(std::begin(kPinnedWindows), std::end(kPinnedWindows), cls) !=
          std::end(kPinnedWindows))
        return;
      for (const auto& [control, text] : ShownTexts(window)) {
        const int index = foreign->Find(text);
        EXPECT_LT(index, 0) << control << ": \"" << text << "\" is interface text " << index
                            << " of the other language";
      }
    };
  }
  void ExpectMessagesIn(TLanguageFlag language, std::size_t from) {
    const bool finnish = language == LanqFinnish;
    const TForeignTexts foreign(finnish ? FEnglish : FFinnish, finnish ? FFinnish : FEnglish);
    for (std::size_t i = from; i < Messages.Count(); ++i) {
      const std::string& text = Messages.Requests()[i].Text;
      EXPECT_LT(foreign.Find(text), 0) << "message \"" << text << "\"";
    }
  }

  // Switches the interface language as the user does, in the settings dialog.
  // The dialog speaks the language chosen at once, before OK.
  void SwitchTo(TLanguageFlag language) {
    OpenFileMenuPage(3);
    EXPECT_TRUE(WithDialog(
        [&] { Menu().InterfaceItem->click(); },
        [&](QDialog& dialog) {
          const char* button = language == LanqFinnish ? "WinFinRadBtn" : "WinEngRadBtn";
          dialog.findChild<QRadioButton*>(QString::fromLatin1(button))->click();
          QApplication::processEvents();
          LookAtEveryTab(dialog, "settings, the language just chosen", Checker(language));
          static_cast<TKaytParaDlg&>(dialog).ui->OKBtn->click();
        }));
    ASSERT_EQ(InterfaceLanq, language);
    // The changed mark follows at once, while the file menu still covers the page.
    EXPECT_EQ(Ui().StatusBar->PanelText(0).toStdString(),
              language == LanqFinnish ? "Muutettu" : "Modified");
  }

  // Every window in the language now in force.
  void ExpectEveryWindowIn(TLanguageFlag language) {
    ASSERT_EQ(InterfaceLanq, language);
    const std::size_t messages = Messages.Count();
    FCaptions.emplace_back();
    VisitEveryWindow(Checker(language));
    ExpectMessagesIn(language, messages);
  }
  // A control that shows a caption in one language shows one in the other: none is left out.
  void ExpectTheSameCaptionsShown(std::size_t pass, std::size_t other) const {
    const auto language = [this](std::size_t p) {
      return (p % 2 == 0) == (GetParam() == LanqFinnish) ? "Finnish" : "English";
    };
    for (const auto& [control, count] : FCaptions[pass]) {
      const auto it = FCaptions[other].find(control);
      if (it == FCaptions[other].end() || it->second.Shown != count.Shown) continue;
      EXPECT_EQ(count.Captioned, it->second.Captioned)
          << control << ": captioned " << count.Captioned << " of " << count.Shown << " in "
          << language(pass) << ", " << it->second.Captioned << " in " << language(other);
    }
  }

  // The main window maximised on a screen of 1024 x 768 under a window manager: the whole
  // width, the height less the title bar.
  static constexpr QSize kSmallScreenClient{1024, 768 - 24};

  test::ScopedEnv FStartLanguage;
  TTextList FFinnish, FEnglish;
  int FWindowsSeen = 0;
  // The captions counted on each pass over the windows.
  std::vector<TCaptionCounts> FCaptions;
};

TEST_P(InterfaceLanguageTest, EveryWindowSpeaksTheLanguageChosen) {
  const TLanguageFlag start = GetParam();
  const TLanguageFlag other = start == LanqFinnish ? LanqEnglish : LanqFinnish;
  Compute("Type1Concrete");
  // A changed design: the status bar shows its changed mark through the language changes.
  TypeAndLeave(Ui().ProjectFld, "Pier 7");
  ASSERT_TRUE(DesignModel.ModelChanged);
  ExpectEveryWindowIn(start);
  SwitchTo(other);
  ExpectEveryWindowIn(other);
  SwitchTo(start);
  ExpectEveryWindowIn(start);
  EXPECT_GE(FWindowsSeen, 3 * 30);
  ExpectTheSameCaptionsShown(0, 1);
  ExpectTheSameCaptionsShown(1, 2);
}

INSTANTIATE_TEST_SUITE_P(StartedIn, InterfaceLanguageTest,
                         ::testing::Values(LanqFinnish, LanqEnglish),
                         [](const ::testing::TestParamInfo<TLanguageFlag>& info) {
                           return std::string(info.param == LanqFinnish ? "Finnish" : "English");
                         });

}  // namespace
}  // namespace korvalinjari
