#include "FrMainFrame.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QStyle>
#include <QSysInfo>
#include <QUrl>
#include <algorithm>
#include <filesystem>

#include "AppHelp.h"
#include "BaseKayttajaDlg.h"
#include "Checked.h"
#include "ErrorUni.h"
#include "ExeInfo.h"
#include "FileMenuHost.h"
#include "FrTulval.h"
#include "FrVivuzFrame.h"
#include "GradientPanel.h"
#include "Hints.h"
#include "IniFile.h"
#include "KnownFolders.h"
#include "Logger.h"
#include "MessageBeep.h"
#include "PictureField.h"
#include "PolyList.h"
#include "ProductLists.h"
#include "ProfLista.h"
#include "ProfLuetteloDlg.h"
#include "RecentFiles.h"
#include "SystPack.h"
#include "UserLista.h"
#include "VivuzText.h"
#include "VivuzFile.h"
#include "VivuzMuut.h"
#include "VivuzXmlObj.h"
#include "ui_FrMainFrame.h"

namespace korvalinjari {

namespace {

// The message of a web browser that did not start.
constexpr int32_t kBrowserFailedText = 9;
// The question whether to replace a design file that another program has written since this
// program read or wrote it ("%s" the file).
constexpr int32_t kFileChangedOnDiskText = 153;
// The about page's label of the operating system the program runs on.
constexpr int32_t kSystemLabelText = 514;

// The help contexts of the pages and of the two file dialogs.
constexpr int kRecentFilesHelp = 150;
constexpr int kPrintHelp = 160;
constexpr int kOptionsHelp = 170;
constexpr int kInfoHelp = 180;
constexpr int kSaveDialogHelp = 120;
constexpr int kOpenDialogHelp = 130;
// The help contexts of the print frame's margin dialog and font choice.
constexpr int kMarginsHelp = 162;
constexpr int kPrinterFontHelp = 163;

// The recent-files list is read up to this many entries whatever the INI file says.
constexpr int32_t kMaxListSize = 20;
// The look of a recent-files entry.
constexpr int kRecentCaptionSize = 12;
constexpr int kRecentItemHeight = 50;

// The notes of this version and the terms of use, in the program folder.
constexpr const char* kReadmeFile = "readme.txt";
constexpr const char* kTermsFile = "TermsOfUse_Eng.rtf";

QString Text(int index) {
  return QString::fromStdString(UIText(index));
}

bool Finnish() {
  return InterfaceLanq == LanqFinnish;
}

// The absolute, tidied form of a path ("." and ".." taken out), so that one file has one name
// in the recent-files list whatever folder the program was started in.
std::string FullPath(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(path, ec);
  return ec ? path : full.lexically_normal().string();
}

// The reason of a failed save: the innermost cause when the exception carries one.
std::string SaveErrorReason(const std::exception& e) {
  if (const auto* own = dynamic_cast<const Exception*>(&e); own != nullptr && own->HasInner())
    return own->BaseMessage();
  return e.what();
}

// A small printer, the picture of the print page's item.
QIcon PrinterIcon() {
  QPixmap pixmap(24, 24);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QColor dark(0x2B, 0x3A, 0x46);
  p.setPen(QPen(dark, 1.2));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(7, 2.5, 10, 7));  // the paper going in
  p.setBrush(QColor(0x8C, 0x9B, 0xA8));
  p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);  // the body
  p.setBrush(Qt::white);
  p.drawRect(QRectF(7, 14.5, 10, 7));  // the printed sheet
  p.drawLine(QPointF(9, 17.5), QPointF(15, 17.5));
  return QIcon(pixmap);
}

}  // namespace

// ---- Creation ---------------------------------------------------------------------------------

TTMSFrame::TTMSFrame(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TTMSFrame>()) {
  ui->setupUi(this);
  QStyle* s = style();
  auto command = [this](const char* name, const char* caption, const QIcon& picture,
                        bool selectable, int tag) {
    TPolyListItem* item = ui->AppMenu1->AddItem(QString::fromLatin1(name));
    item->SetCaption(QString::fromUtf8(caption));
    item->SetPicture(picture);
    item->SetSelectable(selectable);
    item->SetTag(tag);
    return item;
  };
  SaveMenu = command("SaveMenu", "Tallenna", s->standardIcon(QStyle::SP_DialogSaveButton), false, 0);
  SaveAsMenu = command("SaveAsMenu", "Tallenna nimellä",
                       s->standardIcon(QStyle::SP_DriveFDIcon), false, 0);
  OpenMenu = command("OpenMenu", "Avaa", s->standardIcon(QStyle::SP_DialogOpenButton), false, 0);
  NewMenu = command("NewMenu", "Uusi laskenta", s->standardIcon(QStyle::SP_FileIcon), true, 0);
  ResentMenu = command("ResentMenu", "Historialista",
                       s->standardIcon(QStyle::SP_FileDialogDetailedView), true, 1);
  PrintMenu = command("PrintMenu", "Tulosta", PrinterIcon(), true, 2);
  SettingsMenu = command("SettingsMenu", "Asetukset",
                         s->standardIcon(QStyle::SP_FileDialogContentsView), true, 3);
  InfoMenu = command("InfoMenu", "Tietoja ohjelmasta",
                     s->standardIcon(QStyle::SP_MessageBoxInformation), true, 4);
  ExitMenu = command("ExitMenu", "Exit", s->standardIcon(QStyle::SP_DialogCloseButton), false, 0);
  for (int i = 0; i < ui->AppMenu1->Count(); ++i) {
    ui->AppMenu1->Item(i)->SetCaptionSize(11);
    ui->AppMenu1->Item(i)->SetItemHeight(40);
  }
  ui->AppMenu1->SetColors(QColor(0xFA, 0xFB, 0xFC), QColor(0xE4, 0xE9, 0xEE));

  auto option = [this](const char* name, const char* caption, const char* description) {
    TPolyListItem* item = ui->OptionsList->AddItem(QString::fromLatin1(name));
    item->SetCaption(QString::fromUtf8(caption));
    item->SetDescription(QString::fromUtf8(description));
    item->SetSelectable(true);
    return item;
  };
  InterfaceItem = option("InterfaceItem", "Käyttöympäristö",
                         "Käyttöliittymään ja tulostukseen liittyvät asetukset");
  VersionItem = option("VersionItem", "Tarkista päivitykset", "Ohjelmaversion tarkistus");
  UsersItem = option("UsersItem", "Käyttäjäryhmät", "Käyttäjäryhmiin liittyvät asetukset");
  ChangeUserItem = option("ChangeUserItem", "Vaihda käyttäjäryhmää",
                          "Vaihdetaan tilapäisesti käyttäjäryhmää");

  QFont caption = ui->InfoCaptionLbl->font();
  caption.setPointSize(caption.pointSize() + 4);
  caption.setBold(true);
  ui->InfoCaptionLbl->setFont(caption);
  ui->InfoImage->setPixmap(s->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
  ui->PrintFrame->Set_hc_Marginaalit(kMarginsHelp);
  ui->PrintFrame->Set_hc_PrinterFont(kPrinterFontHelp);
  connect(ui->PrintFrame, &TBaseTulValFrame::FlagClicked, this,
          [this] { PrintFrameFlagAnimatedClick(); });

  connect(ui->AppMenu1, &TPolyList::ItemSelect, this,
          [this](TPolyListItem* item, bool* allow) {
            AdvVerticalPolyList2ItemSelect(ui->AppMenu1, item, *allow);
          });
  connect(SaveMenu, &QAbstractButton::clicked, this, [this] { SaveMenuItemClick(); });
  connect(SaveAsMenu, &QAbstractButton::clicked, this, [this] { SaveAsMenuItemClick(); });
  connect(OpenMenu, &QAbstractButton::clicked, this, [this] { OpenMenuItemClick(OpenMenu); });
  connect(ExitMenu, &QAbstractButton::clicked, this, [this] { ExitMenuItemClick(); });
  connect(ui->ResentList, &TPolyList::ItemClick, this,
          [this](TPolyListItem* item) { MRUItemClick(item); });
  connect(InterfaceItem, &QAbstractButton::clicked, this, [this] { InterfaceItemItemClick(); });
  connect(VersionItem, &QAbstractButton::clicked, this, [this] { VersionItemItemClick(); });
  connect(UsersItem, &QAbstractButton::clicked, this, [this] { UsersItemItemClick(); });
  connect(ChangeUserItem, &QAbstractButton::clicked, this, [this] { ChangeUserItemItemClick(); });
  connect(ui->URLLbl, &QLabel::linkActivated, this, [this] { URLLblClick(); });
  connect(ui->ReadmeVal, &QLabel::linkActivated, this, [this] { ReadmeValClick(); });
  connect(ui->EULALinkLbl, &QLabel::linkActivated, this, [this] { EULAClick(); });
  connect(ui->TermsOfUseLblLink, &QLabel::linkActivated, this,
          [this] { TermsOfUseLblLinkClick(); });

  // The state of a new frame.
  FActiveFileHelpIndex = -1;
  FActivePage = -1;
  // No language yet: the first language applied sets every caption from the texts, also the
  // ones the frame is built with in another language.
  FFormLanq = 0;
  ui->AppMenu1->SelectItem(4);
  ShowPage(ui->ResentList);
  FSettingsSecName = "RecentFiles";
  FListSizeIdent = "ListSize";
  FListSizeMks = 10;
  try {
    ProgramVersion = TExeInfo().FileVersion();
    FShellVersion = QSysInfo::prettyProductName().toStdString();
  } catch (const std::exception&) {
    ProgramVersion = "VerEr";
    FShellVersion = "-";
  }
  ShowInfoValues();
  // The file menu comes to the front through the file tab only: until then it takes no room
  // of the main window (whose first size would otherwise hold its pages beside the body
  // frames).
  hide();
}

TTMSFrame::~TTMSFrame() = default;

void TTMSFrame::RegisterCalculatationFrame(TVivuzFrame* aFrame) {
  FCalcFrame = aFrame;
  ui->PrintFrame->RegisterCalculatationFrame(aFrame);
}

TTulValFrame* TTMSFrame::PrintFrame() const {
  return ui->PrintFrame;
}

TFileMenuHost* TTMSFrame::MainWindow() const {
  return dynamic_cast<TFileMenuHost*>(window());
}

bool TTMSFrame::QuerySaveChanges() const {
  TFileMenuHost* form = MainWindow();
  return form == nullptr || form->QuerySaveChanges();
}

void TTMSFrame::SetCalcFrame(int Mode, bool DoClick2) const {
  if (TFileMenuHost* form = MainWindow()) form->SetCalcFrame(Mode, DoClick2);
}

int TTMSFrame::GetFileColWidth(int ColId) const {
  if (ColId < 0 || ColId > 3) RaiseRangeError();
  return FFileColWidth[static_cast<std::size_t>(ColId)];
}

void TTMSFrame::SetFileColWidth(int ColId, int Width) {
  if (ColId < 0 || ColId > 3) RaiseRangeError();
  FFileColWidth[static_cast<std::size_t>(ColId)] = Width;
}

// ---- Pages ------------------------------------------------------------------------------------

void TTMSFrame::ShowPage(QWidget* Page) {
  ui->Pages->setCurrentWidget(Page);
}

void TTMSFrame::ChangePage(int PageID) {
  switch (PageID) {
    case 0:
      if (TFileMenuHost* form = MainWindow()) form->NewCalcModel();
      break;
    case 1:
      DesignModel.HelpContextId = kRecentFilesHelp;
      ShowPage(ui->ResentList);
      break;
    case 2:
      DesignModel.HelpContextId = kPrintHelp;
      ui->PrintFrame->TarkistaTulostusOptiot();
      ui->PrintFrame->FrameShow(this);
      ShowPage(ui->PrintPanel);
      break;
    case 3:
      DesignModel.HelpContextId = kOptionsHelp;
      ShowPage(ui->OptionsList);
      break;
    case 4:
      DesignModel.HelpContextId = kInfoHelp;
      // The free memory is the figure of the moment the page is shown.
      ShowInfoValues();
      ShowPage(ui->InfoPanel);
      break;
    default:
      break;
  }
  FActiveFileHelpIndex = DesignModel.HelpContextId;
  FActivePage = PageID;
}

void TTMSFrame::ActivateFrame() {
  raise();
  if (FActiveFileHelpIndex == kPrintHelp) ui->PrintFrame->TarkistaTulostusOptiot();
  if (FActivePage >= 1 && FActivePage <= 4) ChangePage(FActivePage);
}

void TTMSFrame::AdvVerticalPolyList2ItemSelect(QObject* Sender, TPolyListItem* Item,
                                               bool& Allow) {
  (void)Sender;
  // A new design replaces the one in the window: unsaved changes are offered for saving
  // first, and a cancel keeps the design.
  if (Item->Tag() == 0 && !QuerySaveChanges()) {
    Allow = false;
    return;
  }
  ChangePage(Item->Tag());
}

// ---- Opening ----------------------------------------------------------------------------------

int32_t TTMSFrame::OpenFileByName(const std::string& FileName, TCustomValueInfoList* Notice) {
  const std::string name = FullPath(FileName);
  const int32_t result = OpenDesignFile(name, Notice);
  if (result != DesignFileRead) return result;
  TDesignModel& m = DesignModel;
  m.CurrentFileName = name;
  m.CurrentFolder = ExtractFilePath(name);
  m.CurrentFileTitle = ExtractFileName(name);
  SetFileToMRUList(1, name);
  m.FileNamed = true;
  // ModelChanged as the reader left it: set for a design that takes renamed products or values
  // in place of the file's.
  return result;
}

bool TTMSFrame::OpenDesign(const std::string& FileName, bool DoClick2) {
  TCustomValueInfoList notice;
  const bool read = OpenFileByName(FileName, &notice) == DesignFileRead;
  const std::vector<TDesignInputText> asRead =
      read ? DesignInputTexts() : std::vector<TDesignInputText>{};
  SetCalcFrame(1, DoClick2);
  if (!read) return false;
  // The pages may not show a value of the design as it was read (a lower pile of another
  // diameter than the upper one, a product that no list holds): what they took in its place is
  // told in the same notice, and the design is no longer the design of its file.
  if (AddChangedInputs(asRead, DesignInputTexts(), notice))
    if (TFileMenuHost* form = MainWindow()) form->MarkModelChanged(nullptr);
  ShowCustomValueNotice(notice);
  return true;
}

TFileDialogRequest TTMSFrame::DesignFileDialog(TFileDialogKind Kind, int HelpContext) const {
  TFileDialogRequest request;
  request.Kind = Kind;
  request.Parent = window();
  request.Filter = kDesignFileFilter;
  request.DefaultExt = kDesignFileExt;
  request.InitialDir = DesignDialogFolder();
  request.Placement = DirectoryFormRect;
  request.SplitterPos = DirSplitterPos;
  request.HelpContext = HelpContext;
  return request;
}

void TTMSFrame::KeepDialogPlacement(const TFileDialogResult& Result) {
  DirectoryFormRect = Result.Placement;
  DirSplitterPos = Result.SplitterPos;
}

void TTMSFrame::OpenMenuItemClick(QObject* Sender) {
  // Opening replaces the design in the window: unsaved changes are offered for saving first.
  if (!QuerySaveChanges()) return;
  const TFileDialogResult result =
      ExecuteFileDialog(DesignFileDialog(TFileDialogKind::Open, kOpenDialogHelp));
  KeepDialogPlacement(result);
  if (!result.Accepted) {
    SetCalcFrame(1, Sender != nullptr);
    return;
  }
  // A design read keeps its own folder (whatever folder the dialog showed when its full path
  // was typed); otherwise the dialog's folder is the one to start from next time.
  if (!OpenDesign(result.FileName, Sender != nullptr) && !result.Folder.empty())
    DesignModel.CurrentFolder = result.Folder;
}

void TTMSFrame::MRUItemClick(TPolyListItem* Item) {
  if (!QuerySaveChanges()) return;
  OpenDesign(Item->Description().toStdString(), true);
}

int TTMSFrame::CheckStartUpParams() {
  std::string fileName;
  if (!CommandLineWords().empty() && GetParamValue("FileName", fileName) && !fileName.empty()) {
    // The splash stays on top: a notice of the design would open under it, where a key press
    // meant for the splash would close it unread.
    if (TFileMenuHost* form = MainWindow()) form->CloseSplash();
    OpenDesign(fileName, false);
  }
  return -1;
}

// ---- Saving -----------------------------------------------------------------------------------

void TTMSFrame::ReportSaveError(const std::string& FileName, const std::exception& E) {
  LogExceptionLines("FMF:SDF poikkeus ", E, " Sisempi poikkeus ", " Triggeröijä ");
  // A design the program would not open again is not written: the message names the limit.
  if (const auto* tooLarge = dynamic_cast<const EDesignFileTooLarge*>(&E)) {
    ShowAppMessage(DesignFileTooLargeToSaveText(FileName, tooLarge->Size()), mtError, Btn(mbOK),
                   0);
    return;
  }
  const std::string text = (Finnish() ? "Lähtöarvoja ei voitu tallentaa tiedostoon\r"
                                      : "The design could not be saved to the file\r") +
                           FileName + "\r\r" + SaveErrorReason(E);
  ShowAppMessage(text, mtError, Btn(mbOK), 0);
}

TTMSFrame::TSaveOutcome TTMSFrame::SaveToOwnFile() {
  TDesignModel& m = DesignModel;
  const std::string name = m.CurrentFileName;
  // Another program has written the file since this one read or wrote it: the user decides
  // whether this design replaces what is there, goes into another file (the save dialog) or
  // is not saved. Enter saves nothing.
  if (DesignFileChangedOnDisk(name)) {
    LogWrite("FMF:SDF the file was changed by another program (" + name + ")", LogLevel::Info);
    constexpr int kCancelButton = 2;  // Yes, No, Cancel
    const int answer = ShowAppMessageAt(
        FormatMessageText(UIText(kFileChangedOnDiskText), {name}), "", mtWarning,
        Btn(mbYes) | Btn(mbNo) | Btn(mbCancel), kCancelButton, 0, CentreMessagePos,
        CentreMessagePos);
    if (answer == mrNo) return SaveUnderNewName();
    if (answer != mrYes) return TSaveOutcome::Cancelled;
  }
  try {
    SaveDesignFile(name);
  } catch (const EDesignFileNotUpdated& e) {
    // The design's own file no longer reads as a design: it stays as it is, and the design
    // can be saved under another name.
    LogExceptionLines("FMF:SDF poikkeus ", e, " Sisempi poikkeus ", " Triggeröijä ");
    const std::string text =
        Finnish() ? "Lähtöarvoja ei tallennettu: tiedostoa\r" + name +
                        "\rei voi enää lukea lähtöarvotiedostona, joten se jätettiin "
                        "ennalleen.\r\r" + SaveErrorReason(e) +
                        "\r\rTallennetaanko lähtöarvot toisella nimellä?"
                  : "The design was not saved: its file\r" + name +
                        "\rcan no longer be read as a design file and was left as it is.\r\r" +
                        SaveErrorReason(e) + "\r\rSave the design under another name?";
    if (ShowAppMessage(text, mtWarning, Btn(mbYes) | Btn(mbNo), 0) == mrYes)
      return SaveUnderNewName();
    return TSaveOutcome::Failed;
  } catch (const std::exception& e) {
    ReportSaveError(name, e);
    return TSaveOutcome::Failed;
  }
  m.ModelChanged = false;
  return TSaveOutcome::Saved;
}

TTMSFrame::TSaveOutcome TTMSFrame::SaveUnderNewName() {
  TDesignModel& m = DesignModel;
  TFileDialogRequest request = DesignFileDialog(TFileDialogKind::Save, kSaveDialogHelp);
  if (m.FileNamed) request.FileName = m.CurrentFileTitle;
  const TFileDialogResult result = ExecuteFileDialog(request);
  KeepDialogPlacement(result);
  if (!result.Accepted) return TSaveOutcome::Cancelled;

  const std::string name = FullPath(result.FileName);
  // What the window shows until the new file is written; a failed save brings it back.
  const std::string oldName = m.CurrentFileName, oldFolder = m.CurrentFolder,
                    oldTitle = m.CurrentFileTitle;
  const bool oldNamed = m.FileNamed;
  m.CurrentFolder = ExtractFilePath(name);
  m.CurrentFileName = name;
  m.CurrentFileTitle = ExtractFileName(name);
  // A new name always gets a new document.
  m.FileNamed = false;
  try {
    SaveDesignFile(name);
  } catch (const std::exception& e) {
    m.CurrentFileName = oldName;
    m.CurrentFolder = oldFolder;
    m.CurrentFileTitle = oldTitle;
    m.FileNamed = oldNamed;
    ReportSaveError(name, e);
    return TSaveOutcome::Failed;
  }
  m.FileNamed = true;
  m.ModelChanged = false;
  SetFileToMRUList(1, name);
  return TSaveOutcome::Saved;
}

TTMSFrame::TSaveOutcome TTMSFrame::Save() {
  return DesignModel.FileNamed ? SaveToOwnFile() : SaveUnderNewName();
}

bool TTMSFrame::SaveAsFile() {
  return SaveUnderNewName() == TSaveOutcome::Saved;
}

bool TTMSFrame::SaveDesign() {
  return Save() == TSaveOutcome::Saved;
}

void TTMSFrame::SaveMenuItemClick() {
  // What the field being edited shows is saved; a value it refuses saves nothing.
  if (!CommitFocusedField(window())) return;
  // After a failure the file menu stays, with the message shown and Save As at hand.
  if (Save() != TSaveOutcome::Failed) SetCalcFrame(0, true);
}

void TTMSFrame::SaveAsMenuItemClick() {
  if (!CommitFocusedField(window())) return;
  if (SaveUnderNewName() != TSaveOutcome::Failed) SetCalcFrame(0, true);
}

void TTMSFrame::ExitMenuItemClick() {
  window()->close();
}

// ---- Recent files -----------------------------------------------------------------------------

void TTMSFrame::SetFileToMRUList(int Mode, const std::string& aFileName) {
  if (Mode == 1) {
    std::erase(FRecentInThisRun, aFileName);
    FRecentInThisRun.insert(FRecentInThisRun.begin(), aFileName);
    if (FRecentInThisRun.size() > static_cast<std::size_t>(kMaxListSize))
      FRecentInThisRun.pop_back();
  }
  TPolyList* list = ui->ResentList;
  const QString path = QString::fromStdString(aFileName);
  // One entry per file. The comparison is exact: A.vuv and a.vuv are two files here.
  for (int i = 0; i < list->Count(); ++i) {
    if (list->Item(i)->Description() != path) continue;
    if (Mode == 1) {
      list->MoveItem(i, 0);
      list->SelectItem(0);
    }
    return;
  }
  TPolyListItem* item = list->AddItem();
  item->SetCaption(QString::fromStdString(ExtractFileName(aFileName)));
  item->SetDescription(path);
  item->SetCaptionSize(kRecentCaptionSize);
  item->SetItemHeight(kRecentItemHeight);
  // A click opens the file; the mark shows the file of the design in the window.
  item->SetSelectable(false);
  item->SetPicture(style()->standardIcon(QStyle::SP_FileIcon));
  if (Mode == 1) {
    list->MoveItem(list->Count() - 1, 0);
    list->SelectItem(0);
  }
  if (list->Count() > FListSizeMks) list->RemoveItem(list->Count() - 1);
}

void TTMSFrame::ReadMRUList(const TIniFile& IniFile) {
  ui->ResentList->ClearItems();
  // A negative length reads as no list at all.
  FListSizeMks = std::clamp(IniFile.ReadInteger(FSettingsSecName, FListSizeIdent, FListSizeMks),
                            0, kMaxListSize);
  for (const std::string& file : StoredMRUFiles(IniFile))
    SetFileToMRUList(0, file);
}

std::vector<std::string> TTMSFrame::StoredMRUFiles(const TIniFile& IniFile) const {
  std::vector<std::string> files;
  for (int32_t i = 1; i <= FListSizeMks; ++i) {
    const std::string value = IniFile.ReadString(FSettingsSecName, "File" + std::to_string(i), "");
    try {
      if (!value.empty() && IsUsableDrive(value[0]) && FileExists(value)) files.push_back(value);
    } catch (const std::exception& e) {
      LogExceptionLines("FMF:RML poikkeus ", e, " Sisempi poikkeus ", " Triggeröijä ");
      MessageBeep(MB_OK);
    }
  }
  return files;
}

void TTMSFrame::WriteMRUList(TIniFile& IniFile) {
  IniFile.Update([&] {
    IniFile.WriteInteger(FSettingsSecName, FListSizeIdent, FListSizeMks);
    if (FListSizeMks <= 0) return;
    const std::vector<std::string> files =
        MergeRecentFiles(FRecentInThisRun, StoredMRUFiles(IniFile), MRUFiles(), FListSizeMks);
    for (std::size_t i = 0; i < files.size(); ++i)
      IniFile.WriteString(FSettingsSecName, "File" + std::to_string(i + 1), files[i]);
  });
}

std::vector<std::string> TTMSFrame::MRUFiles() const {
  std::vector<std::string> files;
  for (int i = 0; i < ui->ResentList->Count(); ++i)
    files.push_back(ui->ResentList->Item(i)->Description().toStdString());
  return files;
}

// ---- Texts, colours, information and links ----------------------------------------------------

void TTMSFrame::ShowInfoValues() {
  if (UserGroupList) ui->GroupPanel->setText(QString::fromStdString(
                         UserGroupList->GetAboutRyhma(UserGroupFlags)));
  ui->ProgVerVal->setText(QString::fromStdString(ProgramVersion + " " + kProgramBuildDate));
  ui->WinVerVal->setText(QString::fromStdString(FShellVersion));
  // The label says free memory: the memory that programs can still take, in kB.
  MemBuffer.dwLength = 32;
  GlobalMemoryStatus(MemBuffer);
  ui->MemVal->setText(QString::number(MemBuffer.AvailPhys >> 10) + QStringLiteral(" kB"));
  // A link is offered only where it leads somewhere: to a file that is there, or an address.
  const bool readme = FileExists(ProgramFolder + kReadmeFile);
  ui->ReadmeLbl->setVisible(readme);
  ui->ReadmeVal->setVisible(readme);
  const bool terms = FileExists(ProgramFolder + kTermsFile);
  ui->EULALbl->setVisible(terms);
  ui->EULALinkLbl->setVisible(terms);
  const bool termsOnline = *kTermsOfUseUrl != '\0';
  ui->TermsOfUseLbl->setVisible(termsOnline);
  ui->TermsOfUseLblLink->setVisible(termsOnline);
}

void TTMSFrame::SetSelvikURL(const std::string& url) {
  FSelvikURL = url;
  const QString address = QString::fromStdString(url).toHtmlEscaped();
  ui->URLLbl->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(address));
  ui->URLLbl->setVisible(!url.empty());
}

void TTMSFrame::ChangeColors() {
  if (!DrawingColors) return;
  const QColor start = ColorFromBgr(DrawingColors->GetColor(0));
  const QColor end = ColorFromBgr(DrawingColors->GetColor(1));
  ui->InfoPanel->SetColors(start, end);
  ui->ResentList->SetColors(start, end);
  ui->OptionsList->SetColors(start, end);
  ui->PrintPanel->SetColors(start, end);
}

void TTMSFrame::ChangeLanguage() {
  if (FFormLanq == InterfaceLanq) return;
  // The command column: caption and tool tip (the part of the hint before its bar).
  const std::pair<TPolyListItem*, int> commands[] = {
      {SaveMenu, 230},   {SaveAsMenu, 232}, {OpenMenu, 234},     {NewMenu, 236}, {ResentMenu, 238},
      {PrintMenu, 240},  {SettingsMenu, 242}, {InfoMenu, 244},   {ExitMenu, 246}};
  for (const auto& [item, index] : commands) {
    item->SetCaption(Text(index));
    item->setToolTip(QString::fromStdString(GetShortHint(UIText(index + 1))));
  }
  const std::pair<TPolyListItem*, int> options[] = {
      {InterfaceItem, 249}, {VersionItem, 253}, {UsersItem, 255}, {ChangeUserItem, 257}};
  for (const auto& [item, index] : options) {
    item->SetCaption(Text(index));
    item->SetDescription(Text(index + 1));
  }
  const std::pair<QLabel*, int> labels[] = {
      {ui->InfoCaptionLbl, 259}, {ui->ProgVerFld, 260}, {ui->WinVerFld, kSystemLabelText},
      {ui->MemFld, 261},         {ui->ReadmeLbl, 263},  {ui->EULALbl, 264},
      {ui->TermsOfUseLbl, 248}};
  for (const auto& [label, index] : labels)
    label->setText(Text(index));
  ShowInfoValues();
  FFormLanq = InterfaceLanq;
  ui->PrintFrame->VaihdaKieli();
}

void TTMSFrame::UsersItemItemClick() {
  {
    TProfLuetteloDlg editor(this);
    editor.SetFormStrings(ProfileEditorTextBase, UIStrings.get());
    editor.FCanEdit = true;
    editor.FGridColor = 0xFFFFF0;
    editor.exec();
  }
  // The group names may have changed.
  ShowInfoValues();
  SetCalcFrame(0, true);
  ui->OptionsList->SelectItem(-1);
}

void TTMSFrame::ChangeUserItemItemClick() {
  {
    TBaseKayttajaDlg chooser(this);
    chooser.SetProgOptGrp3(UserGroupFlags);
    chooser.Setfl_SuperUser(true);
    if (chooser.exec() == QDialog::Accepted) {
      UserGroupFlags = chooser.ProgOptGrp3();
      if (UserGroupList)
        ui->GroupPanel->setText(QString::fromStdString(UserGroupList->GetAboutRyhma(UserGroupFlags)));
      if (TFileMenuHost* main = MainWindow()) main->UserChanged();
    }
  }
  SetCalcFrame(1, true);
  ui->OptionsList->SelectItem(-1);
}

void TTMSFrame::URLLblClick() {
  if (!OpenUrl(FSelvikURL)) ShowAppMessage(UIText(kBrowserFailedText), mtError, Btn(mbOK), 0);
}

void TTMSFrame::ReadmeValClick() {
  OpenUrl(QUrl::fromLocalFile(QString::fromStdString(ProgramFolder + kReadmeFile))
              .toString()
              .toStdString());
}

void TTMSFrame::EULAClick() {
  OpenUrl(QUrl::fromLocalFile(QString::fromStdString(ProgramFolder + kTermsFile))
              .toString()
              .toStdString());
}

void TTMSFrame::TermsOfUseLblLinkClick() {
  OpenUrl(kTermsOfUseUrl);
}

}  // namespace korvalinjari
