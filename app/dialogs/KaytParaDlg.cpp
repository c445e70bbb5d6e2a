// The settings dialog: showing the settings, the handlers of its pages, OK, Save and the
// writing of the page in view to the INI file.
#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "AppHelp.h"
#include "AppHints.h"
#include "ColorDialog.h"
#include "ColorList.h"
#include "ErrorUni.h"
#include "ErrorUniUi.h"
#include "GradientPanel.h"
#include "Hints.h"
#include "IniFile.h"
#include "KaytPara.h"
#include "ObjectTag.h"
#include "PictureField.h"
#include "SpinButtons.h"
#include "SystPack.h"
#include "VivuzText.h"
#include "ui_KaytPara.h"

namespace korvalinjari {

namespace {

// The page indexes.
constexpr int kGeneralPage = 0;
// These are the tab positions in PageControl, and ActivePage uses the same numbering. Moving a tab
// in the form means changing them too, or WriteIni would save the keys of the wrong page.
constexpr int kSoundPage = 1;
constexpr int kColorPage = 2;
constexpr int kHintPage = 3;
constexpr int kLanguagePage = 4;

// The interface text that says the settings could not be saved.
constexpr int32_t kSaveFailedText = 1062;

// fromStdString decodes UTF-8, so the captions and names passed here have to be UTF-8.
QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// The revision of a language file's first line as the language groups show it: three blanks,
// the line from its first "Rev" on without surrounding blanks, and one blank.
std::string RevisionText(const std::string& line) {
  const std::size_t at = line.find("Rev");
  // Without "Rev" the result is empty, so a title it is added to stays as it was.
  if (at == std::string::npos) return {};
  std::string rev = line.substr(at);
  // The cast matters: where char is signed, the bytes of a UTF-8 letter are negative and would be
  // cut off as blanks. For example "Suomi Rev 2 " gives "   Rev 2 ".
  while (!rev.empty() && static_cast<unsigned char>(rev.back()) <= ' ')
    rev.pop_back();
  return "   " + rev + " ";
}

// A missing list or an index outside it gives an empty line, which RevisionText turns into an
// empty text, so the callers need no check of their own.
std::string LineOf(const TTextList* list, int32_t index) {
  if (list == nullptr || index < 0 || index >= static_cast<int32_t>(list->size())) return {};
  return (*list)[static_cast<std::size_t>(index)];
}

// A menu text marks its shortcut letter with an ampersand; on the button the mark is not wanted,
// so "&Weekly" is shown as "Weekly".
QString WithoutHotKey(QString text) {
  return text.remove(QLatin1Char('&'));
}

// The sound page's picture: a loudspeaker with sound waves (on) or crossed out (off).
QPixmap SoundPicture(bool on) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QColor dark(0x2B, 0x3A, 0x46);
  p.setPen(QPen(dark, 1.5));
  p.setBrush(QColor(0x8C, 0x9B, 0xA8));
  const QPointF speaker[] = {{3, 12}, {9, 12}, {17, 5}, {17, 27}, {9, 20}, {3, 20}};
  p.drawPolygon(speaker, 6);
  p.setBrush(Qt::NoBrush);
  if (on) {
    p.setPen(QPen(dark, 2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, from three o'clock and counter-clockwise.
    // Starting at -60 and spanning 120 degrees puts the wave on the right, evenly above and below
    // the middle.
    p.drawArc(QRectF(13, 10, 8, 12), -60 * 16, 120 * 16);
    p.drawArc(QRectF(12, 6, 14, 20), -60 * 16, 120 * 16);
    p.drawArc(QRectF(11, 2, 19, 28), -60 * 16, 120 * 16);
  } else {
    p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(21, 11), QPointF(29, 21));
    p.drawLine(QPointF(29, 11), QPointF(21, 21));
  }
  return pixmap;
}

}  // namespace

int32_t UpdatePeriodOf(int32_t updateMode) {
  // The sign tells whether the check is on and the magnitude which period was chosen, so a check
  // that is off still remembers its period: -3 gives 3, 1 gives 1 and 7 is cut to 3.
  const int32_t period = std::abs(updateMode);
  if (period == 0) return 2;
  return std::min(period, 3);
}

// The widgets are built first, then given their values, and the handlers are connected last, so
// that setting the start values runs none of them. The sound, font-size and hint controls take
// their values here and not in FormShow: a setting changed between construction and showing does
// not reach them.
TKaytParaDlg::TKaytParaDlg(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TKaytParaDlg>()) {
  ui->setupUi(this);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  // The client area of the form's design; it grows where a language's texts need more.
  setMinimumSize(550, 489);

  UpdateMenu = new QMenu(this);
  UpdateMenu->setObjectName(QStringLiteral("UpdateMenu"));
  // The tag is the period number as FUpdatePeriod holds it; UpdateMenuItemClick reads it back from
  // the chosen item.
  auto period = [this](const char* name, const char* caption, int tag) {
    QAction* item = UpdateMenu->addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromLatin1(name));
    SetTag(item, tag);
    return item;
  };
  Paivittain = period("Paivittain", "Päivittäin", 1);
  Viikoittain = period("Viikoittain", "Viikoittain", 2);
  Kuukausittain = period("Kuukausittain", "Kuukausittain", 3);
  // Weekly matches the start value 2 of FUpdatePeriod; FormShow replaces both when the general
  // page takes part.
  UpdateMenu->setDefaultAction(Viikoittain);
  ui->UpdateBtn->setMenu(UpdateMenu);
  ui->UpdateBtn->setText(WithoutHotKey(Viikoittain->text()));

  const std::pair<const char*, TLanguageFlag> languages[LanguageCount] = {
      {"Fin", LanqFinnish},   {"Swe", LanqSwedish},    {"Nor", LanqNorwegian},
      {"Eng", LanqEnglish},   {"Deu", LanqGerman},     {"Fra", LanqFrench},
      {"Pol", LanqPolish},    {"Cze", LanqCzech},      {"Slo", LanqSlovak},
      {"Slv", LanqSlovenian}, {"Hun", LanqHungarian},  {"Rom", LanqRomanian},
      {"Bul", LanqBulgarian}, {"Spa", LanqSpanish},    {"Ita", LanqItalian},
      {"Hol", LanqDutch},     {"Rus", LanqRussian}};
  for (int i = 0; i < LanguageCount; ++i) {
    const auto& [code, flag] = languages[i];
    // The code completes the button's object name in the form: "Fin" finds WinFinRadBtn and
    // PrnFinRadBtn. A name that the form lacks gives a null pointer, and the loops below use the
    // pointers unchecked, so the table and the form have to change together.
    auto* win = findChild<QRadioButton*>(QStringLiteral("Win%1RadBtn").arg(QLatin1String(code)));
    auto* prn = findChild<QRadioButton*>(QStringLiteral("Prn%1RadBtn").arg(QLatin1String(code)));
    LanguageButtons[static_cast<std::size_t>(i)] = {win, prn, flag};
  }

  // The hint timing fields.
  ui->HintDelayFld->SetDataType(TPictureFieldType::Integer);
  // The mask has as many places as the upper limit has digits, four for 9999 and five below for
  // 99999. Raising a limit by a digit needs a longer mask too.
  ui->HintDelayFld->SetPictureMask("####");
  ui->HintDelayFld->SetRangeLo(std::to_string(kHintDelayMin));
  ui->HintDelayFld->SetRangeHi(std::to_string(kHintDelayMax));
  ui->HintPauseFld->SetDataType(TPictureFieldType::Integer);
  ui->HintPauseFld->SetPictureMask("#####");
  ui->HintPauseFld->SetRangeLo(std::to_string(kHintPauseMin));
  ui->HintPauseFld->SetRangeHi(std::to_string(kHintPauseMax));
  ui->FontSizeGrpBox->setVisible(false);

  // The state of a new dialog.
  AppName = ProgramName;
  // The font-size buttons are set from the dialog's own font further down, so this has to come
  // before them. The window is not visible yet, so nothing is resized here.
  SetDialogFontSize(InterfaceFontSize);
  FormRevId = 0;
  PrintRevId = 0;
  FFormLanq = LanqFinnish;
  LangSelectionMode = 0;
  GeneralSettingVisible = false;
  FontSelectionVisible = false;
  ActivePage = -1;
  FObjColors.clear();

  // Sound and the dialog's font size.
  SetTag(ui->SoundOffRdBtn, 0);
  SetTag(ui->SoundOnRdBtn, 1);
  (SoundOn ? ui->SoundOnRdBtn : ui->SoundOffRdBtn)->setChecked(true);
  // Called by hand because the handlers are not connected yet; it puts up the picture that belongs
  // to the checked button.
  SoundRdBtnClick();
  SetTag(ui->FontSize8RdBtn, 1);
  SetTag(ui->FontSize10RdBtn, 2);
  (font().pointSize() == 8 ? ui->FontSize8RdBtn : ui->FontSize10RdBtn)->setChecked(true);

  // The hint page from the application's hint settings.
  const TApplicationHints& hints = ApplicationHints();
  (hints.ShowHint ? ui->HintWinOnRdBtn : ui->HintWinOffRdBtn)->setChecked(true);
  ui->HintDelayFld->SetAsInteger(hints.HintPause);
  ui->HintPauseFld->SetAsInteger(hints.HintHidePause);
  FHintColor = hints.HintColor;
  SetSampleColor(ui->Pg3Lbl3, FHintColor);
  (ShowHintBar ? ui->HintBarOnRdBtn : ui->HintBarOffRdBtn)->setChecked(true);

  SetColorSecName("");
  SetSettingsSecName("");
  // This question stands until ApplyLanguage replaces it with the one from the language's table.
  StrTxt1 = "Haluatko tallettaa asetukset\rohjelman INI-tiedostoon?";
  for (const TLanguageButtons& b : LanguageButtons) {
    // The click handlers get the chosen language from the button's tag, so the tag has to be the
    // flag itself and not the position in the table.
    SetTag(b.Win, static_cast<int>(b.Flag));
    SetTag(b.Prn, static_cast<int>(b.Flag));
  }

  // Handlers.
  for (const TLanguageButtons& b : LanguageButtons) {
    // Each lambda keeps its own button, as the signal does not tell which one sent it. clicked
    // comes from the user and not from setChecked, which is why FormShow calls WinRadBtnClick
    // itself.
    connect(b.Win, &QRadioButton::clicked, this, [this, w = b.Win] { WinRadBtnClick(w); });
    connect(b.Prn, &QRadioButton::clicked, this, [this, p = b.Prn] { PrnRadBtnClick(p); });
  }
  // Unlike clicked, toggled is also sent when setChecked changes the box, so FormShow can set off
  // this handler.
  connect(ui->WinDefCharChkBox, &QCheckBox::toggled, this, [this] { WinDefCharChkBoxClick(); });
  connect(ui->UpdateCheckOnRdBtn, &QRadioButton::clicked, this, [this] { UpdateCheckRdBtnClick(); });
  connect(ui->UpdateCheckOffRdBtn, &QRadioButton::clicked, this,
          [this] { UpdateCheckRdBtnClick(); });
  connect(UpdateMenu, &QMenu::triggered, this, [this](QAction* item) { UpdateMenuItemClick(item); });
  connect(ui->SoundOffRdBtn, &QRadioButton::clicked, this, [this] { SoundRdBtnClick(); });
  connect(ui->SoundOnRdBtn, &QRadioButton::clicked, this, [this] { SoundRdBtnClick(); });
  connect(ui->FontSize8RdBtn, &QRadioButton::clicked, this, [this] { FontSizeRdBtnClick(); });
  connect(ui->FontSize10RdBtn, &QRadioButton::clicked, this, [this] { FontSizeRdBtnClick(); });
  // The signal also comes when the box is filled or cleared; ColorObjectsBoxChange therefore
  // checks the index before using it.
  connect(ui->ColorObjectsBox, &QComboBox::currentIndexChanged, this,
          [this] { ColorObjectsBoxChange(); });
  for (QScrollBar* bar : {ui->RedScrlBar, ui->GreenScrlBar, ui->BlueScrlBar})
    connect(bar, &QScrollBar::valueChanged, this, [this] { ScrollBarChange(); });
  connect(ui->UndoBtn, &QPushButton::clicked, this, [this] { UndoBtnClick(); });
  connect(ui->ColorBtn, &QPushButton::clicked, this, [this] { ColorBtnClick(); });
  connect(ui->HintDelaySpin, &TSpinButtons::UpRightClick, this,
          [this] { HintSpinClick(true, kHintSpinStep); });
  connect(ui->HintDelaySpin, &TSpinButtons::DownLeftClick, this,
          [this] { HintSpinClick(true, -kHintSpinStep); });
  connect(ui->HintPauseSpin, &TSpinButtons::UpRightClick, this,
          [this] { HintSpinClick(false, kHintSpinStep); });
  connect(ui->HintPauseSpin, &TSpinButtons::DownLeftClick, this,
          [this] { HintSpinClick(false, -kHintSpinStep); });
  connect(ui->OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(ui->CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
  connect(ui->HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
  connect(ui->SaveIniBtn, &QPushButton::clicked, this, [this] { SaveIniBtnClick(); });
  // Cancelling and asking for help are possible while a field holds a refused value.
  LetTakeFocusFromRefusedField(ui->CancelBtn);
  LetTakeFocusFromRefusedField(ui->HelpBtn);
}

// Defined here and not in the header, because unique_ptr can delete the form object only where its
// class is complete, and the header just declares it.
TKaytParaDlg::~TKaytParaDlg() = default;

// ---- Properties -------------------------------------------------------------------------------

void TKaytParaDlg::SetObjColors(TObjColors* colors) {
  // The dialog edits copies of the colours; the list itself stays unchanged until ApplyChoices.
  // The call can be repeated with another list, so what belongs to the earlier one is dropped
  // first, including the pointer into the old copies.
  FObjColorsList = colors;
  ChangeColorScrollers = false;
  ui->ColorObjectsBox->clear();
  FObjColors.clear();
  FColorEntries.clear();
  ColorObject = -1;
  SaveColor = nullptr;
  if (colors != nullptr) {
    for (int32_t i = 0; i < colors->Count(); ++i) {
      // The flag is a 16-bit word whose value 1 keeps the colour off the page.
      if ((static_cast<uint16_t>(colors->Objects(i).ColorFlag) & 1) != 0) continue;
      // Box item, working copy and entry number share one position. If entry 1 of three is kept
      // off the page, FColorEntries is {0, 2}, and item 1 of the box stands for entry 2 of the
      // list.
      FObjColors.push_back({colors->Objects(i).ItemColor});
      FColorEntries.push_back(i);
    }
    // The box is filled in a loop of its own, after the copies are complete. Adding the first item
    // makes it current and can run ColorObjectsBoxChange, which keeps a pointer into FObjColors; a
    // later push_back could move the vector and leave that pointer dangling.
    for (int32_t i : FColorEntries)
      ui->ColorObjectsBox->addItem(Q(colors->Strings(i)));
  }
  // Without a colour to show, the handlers of the page and ApplyChoices leave the colours alone.
  ColorEnabled = !FColorEntries.empty();
  ui->ColorBox->setVisible(ColorEnabled);
}

void TKaytParaDlg::SetColorSecName(const std::string& name) {
  FColorSecName = name.empty() ? "Colours" : name;
}

void TKaytParaDlg::SetSettingsSecName(const std::string& name) {
  FSettingsSecName = name.empty() ? "Settings" : name;
}

TFontStyles TKaytParaDlg::FontStyles() const {
  return FontStylesOf(font());
}

void TKaytParaDlg::SetFontStyles(TFontStyles styles) {
  QFont f = font();
  ApplyFontStyles(f, styles);
  setFont(f);
}

// A TColor has red in its low byte and blue in its third, the reverse of Qt's order, hence the
// conversion.
void TKaytParaDlg::SetSampleColor(QLabel* Label, TColor Color) {
  QPalette palette = Label->palette();
  palette.setColor(QPalette::Window, ColorFromBgr(Color));
  Label->setPalette(palette);
}

// The dialog's own font is the working copy of the font size: the user sees the choice at once,
// and ApplyChoices compares it with InterfaceFontSize. Before the window is visible the fitting is
// left to FormShow.
void TKaytParaDlg::SetDialogFontSize(int PointSize) {
  QFont f = font();
  f.setPointSize(PointSize);
  setFont(f);
  if (isVisible()) FitToContents();
}

void TKaytParaDlg::FitToContents() {
  // The size its texts need, never below the form's design (not capped by the screen as
  // adjustSize would do). The pages not in view do not tell their layouts that their texts
  // changed: every layout measures again.
  for (QLayout* l : findChildren<QLayout*>())
    l->invalidate();
  // Activating the layout makes it measure at once; otherwise sizeHint could still answer for the
  // old texts.
  if (layout() != nullptr) layout()->activate();
  // A hint of 600 by 450 gives 600 by 489, as each dimension is raised to the design's minimum on
  // its own. A window the user has enlarged goes back to the size its texts need.
  resize(sizeHint().expandedTo(minimumSize()));
}

int TKaytParaDlg::PageInView() const {
  return ui->PageControl->currentIndex();
}

// ---- Showing ----------------------------------------------------------------------------------

void TKaytParaDlg::showEvent(QShowEvent* event) {
  // A spontaneous event comes from the window system, for instance when a minimised window is
  // restored. Running FormShow then would put the stored settings back over choices the user has
  // not yet confirmed.
  if (!event->spontaneous()) FormShow();
  QDialog::showEvent(event);
}

// Takes the settings in force into the update, colour and language controls at each opening and
// clears the changed-flags. The opener's properties have to be set before this, as they decide
// which pages and groups appear.
void TKaytParaDlg::FormShow() {
  QTabWidget* pages = ui->PageControl;
  // The name is built here and not in the constructor, because the opener sets AppName after
  // construction. WriteIni depends on it.
  FMainIniFileName = GetIniFileName(DataFolderKind, MakerFolderName, AppName);

  if (ActivePage == -1) {
    pages->setTabVisible(kGeneralPage, GeneralSettingVisible);
    ui->FontSizeGrpBox->setVisible(FontSelectionVisible);
    // Finnish is the lowest flag, 1, so a mask above it means that some other language is
    // installed. With both masks at 1 there is nothing to choose and the page is hidden; Finnish
    // and English together give 5 and show it.
    pages->setTabVisible(kLanguagePage, UILanguageMask > LanqFinnish ||
                                            PrintLanguageMask > LanqFinnish);
    if (GeneralSettingVisible) {
      (UpdateMode > 0 ? ui->UpdateCheckOnRdBtn : ui->UpdateCheckOffRdBtn)->setChecked(true);
      // The button's enabled state is more than looks: ApplyChoices reads it as the answer to
      // whether the check is on.
      ui->UpdateBtn->setEnabled(UpdateMode > 0);
      // The page is chosen after the tabs are shown or hidden, because hiding the current tab
      // makes Qt move to another one.
      pages->setCurrentIndex(kGeneralPage);
    } else {
      pages->setCurrentIndex(kSoundPage);
    }
  } else {
    for (int i = 0; i < pages->count(); ++i)
      pages->setTabVisible(i, i == ActivePage);
    pages->setCurrentIndex(ActivePage);
  }

  if (pages->isTabVisible(kLanguagePage)) {
    ui->WinGrpBox->setTitle(ui->WinGrpBox->title() +
                            Q(RevisionText(LineOf(UIStrings.get(), FormRevId))));
    ui->PrnGrpBox->setTitle(ui->PrnGrpBox->title() +
                            Q(RevisionText(LineOf(PrintStrings.get(), PrintRevId))));
    // A hidden interface group leaves its place to the printout group.
    ui->WinGrpBox->setVisible(LangSelectionMode == 0 || LangSelectionMode == 1);
    ui->PrnGrpBox->setVisible(LangSelectionMode == 0 || LangSelectionMode == 2);
  }

  ui->HelpBtn->setEnabled(FHelpContext != 0);

  // From here on the scroll bars may write to the working copy; SetObjColors had stopped them.
  ChangeColorScrollers = true;
  if (ui->ColorObjectsBox->count() == 0) {
    pages->setTabVisible(kColorPage, false);
  } else {
    if (ActivePage == -1) pages->setTabVisible(kColorPage, true);
    ui->ColorObjectsBox->setCurrentIndex(0);
    // Called by hand, since setCurrentIndex sends no signal when item 0 is already current, as it
    // is after the box was filled.
    ColorObjectsBoxChange();
  }

  // The language buttons, each enabled when its language file is installed.
  for (const TLanguageButtons& b : LanguageButtons) {
    // Each flag is one bit of the mask: with mask 5 the buttons for flags 1 and 4 can be chosen
    // and the others are grey.
    b.Win->setEnabled((UILanguageMask & b.Flag) != 0);
    b.Prn->setEnabled((PrintLanguageMask & b.Flag) != 0);
  }
  // Kept from the opening so that ApplyChoices can tell whether the language really changed;
  // choosing another one and then going back leaves LanguageChanged false.
  OldWinLanq = InterfaceLanq;
  for (const TLanguageButtons& b : LanguageButtons)
    if (b.Flag == InterfaceLanq) {
      b.Win->setChecked(true);
      // setChecked sends no clicked signal, so the texts are brought into the language by this
      // call. It also sets FFormLanq, which the check box below needs when its handler applies the
      // language again.
      WinRadBtnClick(b.Win);
    }
  ui->WinDefCharChkBox->setChecked(InterfaceCharSet != 0);
  OldPrnLanq = PrinterLanq;
  for (const TLanguageButtons& b : LanguageButtons)
    if (b.Flag == PrinterLanq) b.Prn->setChecked(true);
  ui->PrnDefCharChkBox->setChecked(PrinterCharSet != 0);
  // Without this, OK would store the language of an earlier opening, or Finnish, when the user
  // clicks no printout language.
  FPrintLanq = PrinterLanq;
  ColorChanged = LanguageChanged = PrintLanguageChanged = FontSizeChanged = false;

  if (GeneralSettingVisible) {
    FUpdatePeriod = UpdatePeriodOf(UpdateMode);
    ShowUpdatePeriod();
  }
  // Comes last, when the texts are set and it is settled which pages and groups are visible.
  FitToContents();
}

// ---- Languages --------------------------------------------------------------------------------

void TKaytParaDlg::ApplyLanguage(TLanguageFlag Lanq) {
  // Fonts here hold every script: the character-set choice changes nothing on screen.
  const TKaytParaCaptions& t = KaytParaCaptions(Lanq);
  Ui::TKaytParaDlg& u = *ui;
  setWindowTitle(Q(t.FormCaption));
  u.PageControl->setTabText(kGeneralPage, Q(t.GeneralTab));
  u.UpdateGrpBox->setTitle(Q(t.UpdateGrp));
  u.UpdateCheckOnRdBtn->setText(Q(t.UpdateOn));
  u.UpdateCheckOffRdBtn->setText(Q(t.UpdateOff));
  Paivittain->setText(Q(t.MenuDaily));
  Viikoittain->setText(Q(t.MenuWeekly));
  Kuukausittain->setText(Q(t.MenuMonthly));
  // The suffix is added only when the page also holds the font-size group, so FontSelectionVisible
  // has to be set before the language is applied.
  u.PageControl->setTabText(kSoundPage,
                            Q(t.SoundTab + (FontSelectionVisible ? t.FontSuffix : std::string())));
  u.PageControl->setTabText(kColorPage, Q(t.ColorTab));
  u.PageControl->setTabText(kHintPage, Q(t.HintTab));
  u.PageControl->setTabText(kLanguagePage, Q(t.LanguageTab));

  u.SoundBox->setTitle(Q(t.SoundBox));
  u.Pg1Lbl1->setText(Q(t.Pg1Lbl1));
  u.Pg1Lbl2->setText(Q(t.Pg1Lbl2));
  u.SoundOffRdBtn->setText(Q(t.SoundOff));
  SetControlHint(u.SoundOffRdBtn, t.SoundOffHint);
  u.SoundOnRdBtn->setText(Q(t.SoundOn));
  SetControlHint(u.SoundOnRdBtn, t.SoundOnHint);
  u.FontSizeGrpBox->setTitle(Q(t.FontSizeGrp));
  u.FontSizeLbl->setText(Q(t.FontSizeLbl));
  SetControlHint(u.FontSize8RdBtn, t.FontSize8Hint);
  SetControlHint(u.FontSize10RdBtn, t.FontSize10Hint);

  u.ColorBox->setTitle(Q(t.ColorBox));
  // The drawing colours by their names in the language.
  if (FObjColorsList != nullptr && FObjColorsList == DrawingColors.get()) {
    // Only the program's own drawing colours have names in each language; another list keeps the
    // names that SetObjColors took from it.
    const std::vector<std::string> colorNames = ColorNamesOf(Lanq);
    for (std::size_t i = 0; i < FColorEntries.size(); ++i) {
      // The names are indexed by the entry in the whole list, not by the place in the box. With
      // entry 1 kept off the page, box item 1 takes name 2. Where the name table is shorter, the
      // old text stays.
      const auto entry = static_cast<std::size_t>(FColorEntries[i]);
      if (entry < colorNames.size())
        u.ColorObjectsBox->setItemText(static_cast<int>(i), Q(colorNames[entry]));
    }
  }
  u.Pg2Lbl1->setText(Q(t.Pg2Lbl1));
  u.Pg2Lbl2->setText(Q(t.Pg2Lbl2));
  SetControlHint(u.ColorLbl, t.ColorLblHint);
  SetControlHint(u.ColorObjectsBox, t.ColorObjectsBoxHint);
  u.Pg2Lbl3->setText(Q(t.Pg2Lbl3));
  u.UndoBtn->setText(Q(t.UndoBtn));
  SetControlHint(u.UndoBtn, t.UndoBtnHint);
  u.RedLbl->setText(Q(t.RedLbl));
  u.GreenLbl->setText(Q(t.GreenLbl));
  u.BlueLbl->setText(Q(t.BlueLbl));
  SetControlHint(u.RedScrlBar, t.RedHint);
  SetControlHint(u.GreenScrlBar, t.GreenHint);
  SetControlHint(u.BlueScrlBar, t.BlueHint);

  u.HintWinBox->setTitle(Q(t.HintWinBox));
  u.Pg3Lbl1->setText(Q(t.Pg3Lbl1));
  u.HintWinOffRdBtn->setText(Q(t.HintWinOff));
  SetControlHint(u.HintWinOffRdBtn, t.HintWinOffHint);
  u.HintWinOnRdBtn->setText(Q(t.HintWinOn));
  SetControlHint(u.HintWinOnRdBtn, t.HintWinOnHint);
  u.HintDelayLbl->setText(Q(t.HintDelayLbl));
  SetControlHint(u.HintDelayFld, t.HintDelayHint);
  u.HintPauseLbl->setText(Q(t.HintPauseLbl));
  SetControlHint(u.HintPauseFld, t.HintPauseHint);
  u.Pg3Lbl3->setText(Q(t.Pg3Lbl3));
  SetControlHint(u.Pg3Lbl3, t.Pg3Lbl3Hint);
  u.ColorBtn->setText(Q(t.ColorBtn));
  SetControlHint(u.ColorBtn, t.ColorBtnHint);
  u.HintBarBox->setTitle(Q(t.HintBarBox));
  u.Pg3Lbl4->setText(Q(t.Pg3Lbl4));
  u.HintBarOffRdBtn->setText(Q(t.HintBarOff));
  SetControlHint(u.HintBarOffRdBtn, t.HintBarOffHint);
  u.HintBarOnRdBtn->setText(Q(t.HintBarOn));
  SetControlHint(u.HintBarOnRdBtn, t.HintBarOnHint);

  u.LanguageGrpBox->setTitle(Q(t.LanguageGrp));
  u.LangLbl1->setText(Q(t.LangLbl1));
  u.WinGrpBox->setTitle(Q(t.WinGrp));
  u.WinDefCharChkBox->setText(Q(t.WinDefChar));
  SetControlHint(u.WinDefCharChkBox, t.WinDefCharHint);
  u.PrnGrpBox->setTitle(Q(t.PrnGrp));
  u.PrnDefCharChkBox->setText(Q(t.PrnDefChar));
  SetControlHint(u.PrnDefCharChkBox, t.PrnDefCharHint);

  u.OKBtn->setText(Q(t.OKBtn));
  SetControlHint(u.OKBtn, t.OKHint);
  u.CancelBtn->setText(Q(t.CancelBtn));
  SetControlHint(u.CancelBtn, t.CancelHint);
  u.HelpBtn->setText(Q(t.HelpBtn));
  SetControlHint(u.HelpBtn, t.HelpHint);
  u.SaveIniBtn->setText(Q(t.SaveIniBtn));
  SetControlHint(u.SaveIniBtn, t.SaveHint);
  StrTxt1 = t.SaveQuestion;

  if (Lanq != FFormLanq) {
    const QString rev = Q(" Rev " + ProgramVersion);
    u.WinGrpBox->setTitle(u.WinGrpBox->title() + rev);
    u.PrnGrpBox->setTitle(u.PrnGrpBox->title() + rev);
    FFormLanq = Lanq;
  }
  // The button holds a copy of the chosen menu item's text, which has just changed language, so it
  // is renewed from the item.
  if (GeneralSettingVisible) ShowUpdatePeriod();
  // The texts of another language may need more room.
  if (isVisible()) FitToContents();
}

void TKaytParaDlg::WinRadBtnClick(QRadioButton* Sender) {
  // The dialog changes language at once, but InterfaceLanq not until ApplyChoices takes over
  // FFormLanq, so Cancel leaves the program's language as it was.
  ApplyLanguage(static_cast<TLanguageFlag>(Tag(Sender)));
}

void TKaytParaDlg::WinDefCharChkBoxClick() {
  ApplyLanguage(FFormLanq);
  update();
}

void TKaytParaDlg::PrnRadBtnClick(QRadioButton* Sender) {
  // The printout language is just noted for ApplyChoices; it changes no text in the dialog.
  FPrintLanq = static_cast<TLanguageFlag>(Tag(Sender));
}

// ---- General page -----------------------------------------------------------------------------

void TKaytParaDlg::ShowUpdatePeriod() {
  // Any period other than 1 and 3 shows as weekly. The same item becomes the menu's default, so
  // the button and the menu agree.
  QAction* item = FUpdatePeriod == 1 ? Paivittain : FUpdatePeriod == 3 ? Kuukausittain : Viikoittain;
  ui->UpdateBtn->setText(WithoutHotKey(item->text()));
  UpdateMenu->setDefaultAction(item);
}

void TKaytParaDlg::UpdateCheckRdBtnClick() {
  ui->UpdateBtn->setEnabled(ui->UpdateCheckOnRdBtn->isChecked());
}

void TKaytParaDlg::UpdateMenuItemClick(QAction* Item) {
  FUpdatePeriod = Tag(Item);
  ShowUpdatePeriod();
}

// ---- Sound page -------------------------------------------------------------------------------

void TKaytParaDlg::SoundRdBtnClick() {
  // The state is read from the button and not passed in, so both sound buttons and the constructor
  // can use the same handler.
  const bool on = ui->SoundOnRdBtn->isChecked();
  ui->SoundBmp->setPixmap(SoundPicture(on));
}

void TKaytParaDlg::FontSizeRdBtnClick() {
  SetDialogFontSize(ui->FontSize8RdBtn->isChecked() ? 8 : 10);
}

// ---- Colour page ------------------------------------------------------------------------------

void TKaytParaDlg::ColorObjectsBoxChange() {
  const int index = ui->ColorObjectsBox->currentIndex();
  // Clearing the box reports index -1, and there is then no copy to point to.
  if (!ColorEnabled || index < 0 || index >= static_cast<int>(FObjColors.size())) return;
  // Each setValue below can run ScrollBarChange, which writes all three bars into the copy. With
  // the bars at 0 and a colour of 10, 20, 30, setting red would store 10, 0, 0, and the next lines
  // would read green and blue back as 0. The flag holds it off until the three bars agree.
  ChangeColorScrollers = false;
  ColorObject = FColorEntries[static_cast<std::size_t>(index)];
  // The pointer goes into the vector and holds only while FObjColors keeps its size; SetObjColors
  // and done set it to null when they empty the vector.
  SaveColor = &FObjColors[static_cast<std::size_t>(index)];
  ui->RedScrlBar->setValue(GetRValue(SaveColor->ItemColor));
  ui->GreenScrlBar->setValue(GetGValue(SaveColor->ItemColor));
  ui->BlueScrlBar->setValue(GetBValue(SaveColor->ItemColor));
  ChangeColorScrollers = true;
  // One call now updates the numbers and the sample, also when the bars already stood at these
  // values and sent no signal.
  ScrollBarChange();
}

void TKaytParaDlg::ScrollBarChange() {
  if (!ChangeColorScrollers) return;
  const int red = ui->RedScrlBar->value(), green = ui->GreenScrlBar->value(),
            blue = ui->BlueScrlBar->value();
  ui->RedNoLbl->setText(QString::number(red));
  ui->GreenNoLbl->setText(QString::number(green));
  ui->BlueNoLbl->setText(QString::number(blue));
  // One byte for each colour, red lowest: red 255, green 128 and blue 0 give 255 + 32768 = 33023.
  // The bars have to stay within 0 to 255, or one colour would spill into the next.
  const TColor color = static_cast<TColor>(red + 256 * green + 65536 * blue);
  SetSampleColor(ui->ColorLbl, color);
  if (SaveColor != nullptr) SaveColor->ItemColor = color;
}

void TKaytParaDlg::UndoBtnClick() {
  if (SaveColor == nullptr || FObjColorsList == nullptr || ColorObject < 0) return;
  // Entries change only on OK: the entry still holds the colour the dialog started with.
  SaveColor->ItemColor = FObjColorsList->Objects(ColorObject).ItemColor;
  // The same hold as in ColorObjectsBoxChange: without it the first bar moved would overwrite the
  // colour just put back.
  ChangeColorScrollers = false;
  ui->RedScrlBar->setValue(GetRValue(SaveColor->ItemColor));
  ui->GreenScrlBar->setValue(GetGValue(SaveColor->ItemColor));
  ui->BlueScrlBar->setValue(GetBValue(SaveColor->ItemColor));
  ChangeColorScrollers = true;
  ScrollBarChange();
}

// ---- Hint page --------------------------------------------------------------------------------

void TKaytParaDlg::ColorBtnClick() {
  // An empty result means that no colour was chosen, and the sample stays. A chosen colour is kept
  // in FHintColor and reaches the hint settings in ApplyChoices.
  if (const std::optional<TColor> color = ExecuteColorDialog({this, FHintColor})) {
    FHintColor = *color;
    SetSampleColor(ui->Pg3Lbl3, FHintColor);
  }
}

void TKaytParaDlg::HintSpinClick(bool HintDelay, int Step) {
  TPictureField* field = HintDelay ? ui->HintDelayFld : ui->HintPauseFld;
  const int32_t lo = HintDelay ? kHintDelayMin : kHintPauseMin;
  const int32_t hi = HintDelay ? kHintDelayMax : kHintPauseMax;
  int32_t value = lo;
  // The sum is kept within the field's range: 9990 and a step of 25 give 9999 in the delay field,
  // and 110 less 25 gives 100. The step is not added when the text holds no number.
  if (TryTextToInt(field->AsString(), value)) value = std::clamp(value + Step, lo, hi);
  field->SetAsInteger(value);
}

// ---- OK, Cancel, Help, Save -------------------------------------------------------------------

void TKaytParaDlg::ApplyChoices() {
  // The period is stored negative when the check is off, so monthly and off gives -3 and the next
  // opening still shows monthly. The condition is the one under which FormShow filled the page;
  // otherwise its buttons say nothing about the setting.
  if (GeneralSettingVisible && ActivePage == -1)
    UpdateMode = ui->UpdateBtn->isEnabled() ? FUpdatePeriod : -FUpdatePeriod;
  SoundOn = ui->SoundOnRdBtn->isChecked();
  // Compared before the assignment below, which would make the two sizes equal.
  FontSizeChanged = font().pointSize() != InterfaceFontSize;
  if (FontSizeChanged) InterfaceFontSize = font().pointSize();

  ShowHintBar = ui->HintBarOnRdBtn->isChecked();
  TApplicationHints& hints = ApplicationHints();
  hints.ShowHint = ui->HintWinOnRdBtn->isChecked();
  // A field with a refused value keeps the time in force and does not stop the other choices from
  // being applied.
  if (ui->HintDelayFld->IsValid()) hints.HintPause = ui->HintDelayFld->AsInteger();
  if (ui->HintPauseFld->IsValid()) hints.HintHidePause = ui->HintPauseFld->AsInteger();
  hints.HintColor = FHintColor;
  // Has to follow the assignments above, as it puts the finished hint settings into force.
  ApplyApplicationHints();

  if (ColorEnabled && FObjColorsList != nullptr) {
    for (std::size_t i = 0; i < FColorEntries.size(); ++i) {
      TColorObject& entry = FObjColorsList->Objects(FColorEntries[i]);
      // The comparison needs the old colour, so it comes before the overwriting. One differing
      // entry is enough to set the flag, and FormShow clears it at the next opening.
      if (entry.ItemColor != FObjColors[i].ItemColor) ColorChanged = true;
      entry.ItemColor = FObjColors[i].ItemColor;
    }
  }

  InterfaceLanq = FFormLanq;
  // Measured against the language at the opening. A change of the character-set choice alone sets
  // neither language flag.
  LanguageChanged = InterfaceLanq != OldWinLanq;
  InterfaceCharSet = ui->WinDefCharChkBox->isChecked() ? 1 : 0;
  PrinterLanq = FPrintLanq;
  PrintLanguageChanged = PrinterLanq != OldPrnLanq;
  PrinterCharSet = ui->PrnDefCharChkBox->isChecked() ? 1 : 0;
}

void TKaytParaDlg::OKBtnClick() {
  // The choices have to be applied before done, which empties the working copies of the colours.
  ApplyChoices();
  done(QDialog::Accepted);
}

void TKaytParaDlg::CancelBtnClick() {
  done(QDialog::Rejected);
}

void TKaytParaDlg::HelpBtnClick() {
  ApplicationHelpContext(FHelpContext);
}

void TKaytParaDlg::SaveIniBtnClick() {
  if (ShowAppMessageOver(this, StrTxt1, "", mtConfirmation, Btn(mbYes) | Btn(mbNo), 0, 0) ==
      mrYes) {
    // Comes before the writing because IniValues takes its values from the settings in force, not
    // from the controls. The choices of the other pages are applied as well, though WriteIni
    // writes just the page in view.
    ApplyChoices();
    // The choices hold in memory whatever the file says; a failed write is not a save.
    if (!WriteIni(0))
      ShowAppMessageOver(this, FormatMessageText(UIText(kSaveFailedText), {FMainIniFileName}), "",
                         mtError, Btn(mbOK), 0, 0);
  }
  done(QDialog::Accepted);
}

// Picks the page's keys first and then their values from the full set. A page that does not take
// part gives no keys and so an empty result: the sound page gives SoundOn, and InterfaceFontSize
// as well when the font-size group is in use.
std::vector<TIniValue> TKaytParaDlg::IniValues(int Page) const {
  std::vector<std::string> keys;
  switch (Page) {
    case kGeneralPage:
      if (GeneralSettingVisible) keys = {"UpdateMode"};
      break;
    case kSoundPage:
      keys = {"SoundOn"};
      if (FontSelectionVisible) keys.push_back("InterfaceFontSize");
      break;
    case kHintPage:
      keys = {"ShowHintBar", "ShowHintWin", "HintPause", "HintHidePause", "HintColour"};
      break;
    case kLanguagePage:
      // Mode 0 passes both this test and the next one and gives four keys; modes 1 and 2 give the
      // two keys of their own group.
      if (LangSelectionMode == 0 || LangSelectionMode == 1)
        keys = {"InterfaceLanq", "InterfaceCharSet"};
      if (LangSelectionMode == 0 || LangSelectionMode == 2) {
        keys.push_back("PrinterLanq");
        keys.push_back("PrinterCharSet");
      }
      break;
    case kColorPage:
      // The colours shown on the page.
      if (ColorEnabled && FObjColorsList != nullptr)
        for (int32_t entry : FColorEntries)
          keys.push_back(FObjColorsList->Objects(entry).IniStr);
      break;
    default:
      break;
  }
  const std::vector<TIniValue> all =
      Page == kColorPage ? (FObjColorsList != nullptr ? FObjColorsList->IniValues(FColorSecName)
                                                      : std::vector<TIniValue>{})
                         : UserSettingIniValues(FSettingsSecName, ReadFontSizeOption);
  std::vector<TIniValue> values;
  // The result follows the order of the keys, and a key without a value in the full set is
  // skipped.
  for (const std::string& key : keys)
    for (const TIniValue& value : all)
      if (value.Key == key) values.push_back(value);
  return values;
}

bool TKaytParaDlg::WriteIni(int Mode) {
  TIniFile ini(FMainIniFileName);
  // Mode 1 saves the update setting whichever page is open; any other mode goes by the tab in
  // view.
  const int page = Mode == 1 ? kGeneralPage : PageInView();
  // What differs from what the file held when this program last read or wrote it: a choice
  // made with OK in an earlier opening is written too, and what another program saved
  // meanwhile, that this one did not change, stays.
  if (page == kColorPage)
    return FObjColorsList == nullptr ||
           WriteChangedIniValues(ini, FObjColorsList->StoredColors(), IniValues(page));
  return WriteChangedIniValues(ini, StoredUserSettings, IniValues(page));
}

void TKaytParaDlg::done(int result) {
  // Closing lets go of the colour list's copies.
  ui->ColorObjectsBox->blockSignals(true);
  // The signals are blocked so that no handler runs while the copies are being dropped. As the box
  // is empty afterwards, the opener has to call SetObjColors again before another showing, or
  // FormShow hides the colour page.
  ui->ColorObjectsBox->clear();
  ui->ColorObjectsBox->blockSignals(false);
  // Set to null before the vector is emptied, so that the pointer does not outlive the copy it
  // points to.
  SaveColor = nullptr;
  ColorObject = -1;
  FObjColors.clear();
  FColorEntries.clear();
  // Comes last because it hides the dialog and reports the result. Escape also ends in done,
  // through reject, so the clearing above covers that way of closing too.
  QDialog::done(result);
}

}  // namespace korvalinjari
