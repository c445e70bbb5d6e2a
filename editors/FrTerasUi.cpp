/*
 * Runs the steel grade dialog on two pages placed in the base form's page control: strength values
 * and temperature factors. The active grade is copied into edit buffers (EditLujRec, the two yield
 * arrays, EditTempRedKer), shown from them and written back on accept. TakeActiveItem finds the
 * grade, AsetaArvot fills buffers and fields, the change handlers carry typed yields and factors
 * into the buffers, and NoudaArvot puts the result into the grade. FSettingYield is shared by the
 * yield fields and the factor cells: while it is true, their change signals come from code and are
 * ignored.
 */
#include "FrTerasUi.h"

#include <QComboBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <cmath>

#include "FrTerasTexts.h"
#include "Hints.h"
#include "PictureField.h"
#include "ui_FrTerasUi.h"
#include "ui_MaterDatUi.h"

namespace korvalinjari {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

constexpr int kTempRows = TempRedColumns;

// Factors of 1 mean no reduction. A grade without a table of its own starts from this one, so
// ticking the check box shows unreduced values to edit.
TTerTempRedArray UnitTempTable() {
  TTerTempRedArray t;
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= TempRedColumns; ++c)
      t[r][c] = 1;
  return t;
}

}  // namespace

TTerasDlg::TTerasDlg(QWidget* parent)
    : TNormMatEditDlg(parent), terasUi(std::make_unique<Ui::TTerasLujuusSheet>()) {
  LujuusSheet = new QWidget;
  terasUi->setupUi(LujuusSheet);
  PageControl1->insertTab(0, LujuusSheet, QStringLiteral("&Lujuus"));

  // The temperature page: four columns that scroll and select together.
  TempTabSheet = new QWidget;
  TempTabSheet->setObjectName(QStringLiteral("TempTabSheet"));
  auto* tempLayout = new QHBoxLayout(TempTabSheet);
  tempLayout->setSpacing(0);
  const char* headers[] = {"°C", "Es,ø/Es", "fsp,ø/fyk", "fsy,ø/fyk"};
  // Addresses of the four members, so that the loop can both build the tables and store them.
  QTableWidget** columns[] = {&TempArrayEditor1, &TempArrayEditor2, &TempArrayEditor3,
                              &TempArrayEditor4};
  for (int i = 0; i < 4; ++i) {
    auto* t = new QTableWidget(kTempRows, 1, TempTabSheet);
    t->setObjectName(QStringLiteral("TempArrayEditor%1").arg(i + 1));
    t->setHorizontalHeaderLabels({QString::fromUtf8(headers[i])});
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tag 0 is the temperature column; tags 1 to 3 are the first index of EditTempRedKer for the
    // factor columns.
    t->setProperty("Tag", i);
    tempLayout->addWidget(t);
    *columns[i] = t;
    connect(t, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { TempArrayEditor1Select(row); });
    connect(t, &QTableWidget::cellChanged, this, [this, t](int row, int) {
      // ShowTempTable replaces the cell items, which also emits cellChanged; without this test its
      // own output would be read back as input.
      if (FSettingYield) return;
      const int tag = t->property("Tag").toInt();
      double value = 0;
      if (tag < 1 || tag > 3 || row < 0 || row >= kTempRows) return;
      // The widget counts rows from 0 and the buffer from 1: 0.85 typed in the second row of the
      // column with tag 2 goes to EditTempRedKer[2][2]. For 1.2 the table is drawn again from the
      // buffer, so the former factor returns.
      if (TryTextToFloat(t->item(row, 0)->text().toStdString(), value) && value >= 0 && value <= 1)
        EditTempRedKer[tag][row + 1] = value;
      else
        ShowTempTable();  // a factor outside 0 to 1 is not stored
    });
  }
  PageControl1->insertTab(1, TempTabSheet, QStringLiteral("Lämpötilakertoimet"));
  PageControl1->setCurrentIndex(0);

  Ui::TTerasLujuusSheet& u = *terasUi;
  FormatNumberField(u.MyotRajaPaksuusFld, 2, 0, "", "");
  FormatNumberField(u.MyotRajaFld, 4, 1, "1", "9999");
  FormatNumberField(u.MurtLujFld, 4, 1, "1", "9999");
  FormatNumberField(u.KimKerFld, 6, 0, "1", "999999");
  for (TPictureField* f : {u.AgtFld1, u.AgtFld2, u.RmReFld})
    FormatNumberField(f, 3, 2, "0", "100");

  // The yield box only chooses which yield value the field shows.
  TTypedChanges::LeaveOut(u.MyotRajaCboBox);
  connect(u.MyotRajaCboBox, &QComboBox::currentIndexChanged, this,
          [this] { MyotRajaCboBoxChange(); });
  connect(u.MyotRajaFld, &QLineEdit::textChanged, this, [this] { MyotRajaFldChange(); });
  connect(u.MyotRajaPaksuusFld, &QLineEdit::textChanged, this,
          [this] { MyotRajaPaksuusFldChange(); });
  for (QRadioButton* b : {u.TerRdBtn, u.RosTerRdBtn, u.AluRdBtn})
    connect(b, &QRadioButton::clicked, this, [this, b] { TerRdBtnClick(b); });
  connect(u.TempKerChkBox, &QCheckBox::clicked, this, [this] { TempKerChkBoxClick(); });

  // The built-in texts of the form.
  setWindowTitle(Q(std::string(TerasDlgBuiltInText(0))));
  ui->MatGrpBox->setTitle(Q(std::string(TerasDlgBuiltInText(1))));
  ui->MatTunnusLbl->setText(Q(std::string(TerasDlgBuiltInText(2))));
  ui->MatTunnusFld->setToolTip(Q(std::string(TerasDlgBuiltInText(3))));

  // FormCreate.
  SetNaytaAMRajaPaksuudet(false);
  // TerRdBtnClick reads these tags; 3, aluminium, is the one that hides the rolling type.
  u.TerRdBtn->setProperty("Tag", 1);
  u.RosTerRdBtn->setProperty("Tag", 2);
  u.AluRdBtn->setProperty("Tag", 3);
  TempArrayEditor2->setProperty("Tag", 1);
  TempArrayEditor3->setProperty("Tag", 2);
  TempArrayEditor4->setProperty("Tag", 3);
  RebuildYieldChoices();
  resize(840, 560);
}

// Defined here because the unique_ptr needs the complete type of the generated form class, which
// the header only declares.
TTerasDlg::~TTerasDlg() = default;

std::string TTerasDlg::Own(int32_t offset) const {
  return OwnText(offset, TerasDlgBuiltInText(offset));
}

// The yield field itself is shown in both modes. What changes is whether the box and the thickness
// field stand with it or the plain label of the lower yield strength.
void TTerasDlg::SetNaytaAMRajaPaksuudet(bool v) {
  FNaytaAMRajaPaksuudet = v;
  Ui::TTerasLujuusSheet& u = *terasUi;
  u.MyotRajaCboBox->setVisible(v);
  u.MyotRajaLbl1->setVisible(v);
  u.MyotRajaPaksuusFld->setVisible(v);
  u.AlempiMyotRajaLbl->setVisible(!v);
}

// Clearing the box loses its index, so the index is kept and set again; on the first call it is -1
// and becomes 0. The signals are blocked because MyotRajaCboBoxChange would otherwise refill the
// fields during the rebuild.
void TTerasDlg::RebuildYieldChoices() {
  QComboBox* box = terasUi->MyotRajaCboBox;
  const int index = box->currentIndex();
  const QSignalBlocker quiet(box);
  box->clear();
  box->addItem(Q(Own(16) + " 1"), 1);
  box->addItem(Q(Own(16) + " 2"), 2);
  box->setCurrentIndex(index >= 0 ? index : 0);
}

// The base call comes first: it loads the items, shows the first one and enables the radio
// buttons, check boxes and number fields of the whole form. The narrower rules below have to be
// applied after that.
void TTerasDlg::FormShow() {
  TNormMatEditDlg::FormShow();
  Ui::TTerasLujuusSheet& u = *terasUi;
  SetFileIdVisible(true);
  u.TempKerChkBox->setVisible(FTempPageVisible);
  for (QRadioButton* b : {u.TerRdBtn, u.RosTerRdBtn, u.AluRdBtn})
    b->setEnabled(FMatValOn && CanEdit());
  u.AgRmPanel->setVisible(FAgRmOn);
  // Disables the thickness field again when the first yield is chosen, since the base form has
  // just enabled it with the others.
  MyotRajaCboBoxChange();
}

// EditTeras does not own the grade. The base form calls this after deleting or inserting items, so
// that the pointer does not stay on an object that is gone.
void TTerasDlg::TakeActiveItem() {
  EditTeras = Items() != nullptr ? Items()->ItemAt<TTerasMaterClass>(AktMatIndex) : nullptr;
  if (EditTeras != nullptr) NormiFlags = EditTeras->Lujuus().NormiFlags;
}

void TTerasDlg::AsetaArvot() {
  TakeActiveItem();
  if (EditTeras == nullptr) {
    TNormMatEditDlg::AsetaArvot();
    return;
  }
  Ui::TTerasLujuusSheet& u = *terasUi;
  // The whole record is copied, including members that have no field here.
  EditLujRec = EditTeras->Lujuus();
  NormiFlags = EditLujRec.NormiFlags;
  EditRecMode = EditTeras->RecMode();
  if (FTempPageVisible)
    EditTempRedKer = EditRecMode == 1 ? EditTeras->TempRedKer() : UnitTempTable();
  SetFileIdValue(EditLujRec.FileId);
  // Material 0 is shown as steel, so accepting such a grade with the steel button still chosen
  // stores MaterialSteel in place of the 0.
  const uint16_t material = EditLujRec.Materiaali == 0 ? MaterialSteel : EditLujRec.Materiaali;
  u.TerRdBtn->setChecked(material == MaterialSteel);
  u.RosTerRdBtn->setChecked(material == MaterialStainless);
  u.AluRdBtn->setChecked(material == MaterialAluminium);
  u.KuumValRdBtn->setChecked(EditLujRec.TerIndex == SteelHotRolled);
  u.KylmValRdBtn->setChecked(EditLujRec.TerIndex == SteelColdRolled);
  // textChanged fires for text set by code too, and the box may still stand on the second yield of
  // the grade shown before.
  FSettingYield = true;
  u.MyotRajaFld->SetAsFloat(EditLujRec.AMRaja);
  FSettingYield = false;
  u.MurtLujFld->SetAsFloat(EditLujRec.MLujuus);
  u.KimKerFld->SetAsFloat(EditLujRec.KimmoKer);
  u.AgtFld1->SetAsFloat(EditLujRec.Agt[1]);
  u.AgtFld2->SetAsFloat(EditLujRec.Agt[2]);
  u.RmReFld->SetAsFloat(EditLujRec.RmRe);
  // Setting a radio button from code does not emit clicked, so the panel is set here and not
  // through TerRdBtnClick.
  u.TyyppiPanel->setVisible(material != MaterialAluminium);
  // Element 1 is the basic yield with thickness 0, element 2 the yield of thicker walls with its
  // limit. A grade of 355, and 345 from a limit of 16, gives the yields 355 and 345 and the
  // thicknesses 0 and 16.
  AMRajaArvot[1] = EditLujRec.AMRaja;
  AMRajaArvot[2] = EditLujRec.PaksutAMRajaArvot[1];
  AMRajaPaksuudet[1] = 0;
  AMRajaPaksuudet[2] = EditLujRec.PaksutAMRajaPaksuudet[1];
  RebuildYieldChoices();
  u.TempKerChkBox->setChecked(FTempPageVisible && EditRecMode == 1);
  TNormMatEditDlg::AsetaArvot();
  // Called by hand because setChecked emits no clicked. It derives EditRecMode from the check box
  // again, so the box must be set before.
  TempKerChkBoxClick();
  {
    // A newly shown grade starts from its first yield. Signals are blocked because an index that
    // is already 0 would emit nothing; the call below refills the fields in either case.
    const QSignalBlocker quiet(u.MyotRajaCboBox);
    u.MyotRajaCboBox->setCurrentIndex(0);
  }
  MyotRajaCboBoxChange();
}

void TTerasDlg::MyotRajaCboBoxChange() {
  Ui::TTerasLujuusSheet& u = *terasUi;
  const int item = u.MyotRajaCboBox->currentIndex() == 1 ? 2 : 1;
  FSettingYield = true;
  u.MyotRajaFld->SetAsFloat(AMRajaArvot[item]);
  u.MyotRajaPaksuusFld->SetAsFloat(AMRajaPaksuudet[item]);
  FSettingYield = false;
  u.MyotRajaPaksuusFld->setEnabled(item == 2 && CanEdit());
}

// The typed yield goes at once to the element of the chosen item, so changing the choice and
// coming back keeps it. Text that is not a number leaves the last value in the buffer.
void TTerasDlg::MyotRajaFldChange() {
  if (FSettingYield) return;
  double value = 0;
  if (!TryTextToFloat(terasUi->MyotRajaFld->AsString(), value)) return;
  AMRajaArvot[terasUi->MyotRajaCboBox->currentIndex() == 1 ? 2 : 1] = value;
}

// Only the second yield has a thickness limit; for the first one the element stays 0.
void TTerasDlg::MyotRajaPaksuusFldChange() {
  if (FSettingYield || terasUi->MyotRajaCboBox->currentIndex() != 1) return;
  double value = 0;
  if (TryTextToFloat(terasUi->MyotRajaPaksuusFld->AsString(), value)) AMRajaPaksuudet[2] = value;
}

void TTerasDlg::TerRdBtnClick(QObject* Sender) {
  terasUi->TyyppiPanel->setVisible(Sender == nullptr || Sender->property("Tag").toInt() != 3);
}

void TTerasDlg::TempKerChkBoxClick() {
  EditRecMode = FTempPageVisible && terasUi->TempKerChkBox->isChecked() ? 1 : 0;
  const int index = PageControl1->indexOf(TempTabSheet);
  const bool shown = EditRecMode == 1;
  // Moves to the strength page before the tab is hidden, so that Qt does not pick a neighbouring
  // page. The factors stay in the buffer, and ticking the box again for the same grade brings them
  // back.
  if (!shown && PageControl1->currentIndex() == index)
    PageControl1->setCurrentIndex(PageControl1->indexOf(LujuusSheet));
  PageControl1->setTabVisible(index, shown);
  if (shown) ShowTempTable();
}

void TTerasDlg::ShowTempTable() {
  FSettingYield = true;
  for (int row = 0; row < kTempRows; ++row) {
    // Row 0 stands for 20 °C and the others for hundreds: row 1 is 100, row 5 is 500.
    const double temperature = row == 0 ? 20 : row * 100;
    auto* t = new QTableWidgetItem(QString::number(temperature));
    t->setFlags(t->flags() & ~Qt::ItemIsEditable);
    TempArrayEditor1->setItem(row, 0, t);
    QTableWidget* factors[] = {TempArrayEditor2, TempArrayEditor3, TempArrayEditor4};
    for (int tag = 1; tag <= 3; ++tag)
      factors[tag - 1]->setItem(
          row, 0, new QTableWidgetItem(Q(FloatToFixedText(3, EditTempRedKer[tag][row + 1]))));
  }
  FSettingYield = false;
}

void TTerasDlg::TempArrayEditor1Select(int Row) {
  if (Row < 0) return;
  LampoTila = static_cast<uint16_t>(Row == 0 ? 20 : Row * 100);
  for (QTableWidget* t : {TempArrayEditor1, TempArrayEditor2, TempArrayEditor3, TempArrayEditor4})
    if (t->currentRow() != Row) {
      const QSignalBlocker quiet(t);
      t->setCurrentCell(Row, 0);
    }
}

// Nothing in the grade is changed before the fields have passed the check. Fields of a mode that
// is off are not checked, since the user cannot see them to correct them.
bool TTerasDlg::NoudaArvot(QObject* Sender) {
  Ui::TTerasLujuusSheet& u = *terasUi;
  if (EditTeras == nullptr) return false;
  if (!FieldsValid({u.MyotRajaFld, u.MurtLujFld, u.KimKerFld}) ||
      (FNaytaAMRajaPaksuudet && !FieldsValid({u.MyotRajaPaksuusFld})) ||
      (FAgRmOn && !FieldsValid({u.AgtFld1, u.AgtFld2, u.RmReFld})))
    return false;
  TNormMatEditDlg::NoudaArvot(Sender);
  // Read afresh from the grade, so that members without a field keep what the grade holds now.
  EditLujRec = EditTeras->Lujuus();
  EditLujRec.NormiFlags = NormiFlags;
  EditLujRec.TerLujTxt = CutToField(ui->MatTunnusFld->AsString(), TerasNameLength);
  EditLujRec.FileId = FileIdValue();
  EditLujRec.Materiaali = u.RosTerRdBtn->isChecked()   ? MaterialStainless
                          : u.AluRdBtn->isChecked()    ? MaterialAluminium
                                                       : MaterialSteel;
  EditLujRec.TerIndex = u.KuumValRdBtn->isChecked() ? SteelHotRolled : SteelColdRolled;
  // Both yields come from the buffers, because the field shows just one of them at a time. Without
  // the thickness mode the second pair goes back as it was read.
  EditLujRec.AMRaja = AMRajaArvot[1];
  EditLujRec.PaksutAMRajaArvot[1] = AMRajaArvot[2];
  EditLujRec.PaksutAMRajaPaksuudet[1] = AMRajaPaksuudet[2];
  EditLujRec.MLujuus = u.MurtLujFld->AsFloat();
  EditLujRec.KimmoKer = u.KimKerFld->AsFloat();
  // With these fields switched off FieldsValid has not looked at them, so an invalid one leaves
  // the record's value alone.
  if (u.AgtFld1->IsValid()) EditLujRec.Agt[1] = u.AgtFld1->AsFloat();
  if (u.AgtFld2->IsValid()) EditLujRec.Agt[2] = u.AgtFld2->AsFloat();
  if (u.RmReFld->IsValid()) EditLujRec.RmRe = u.RmReFld->AsFloat();
  EditTeras->SetLujuus(EditLujRec);
  if (FTempPageVisible && EditRecMode == 1) EditTeras->SetOwnTempRedKer(EditTempRedKer);
  return true;
}

// KopioiBtnClick has already raised AktMatIndex, so the copy lands right after its original, while
// EditTeras still points to that original. The copy gets a file id of its own from the current
// time.
void TTerasDlg::KopioiArvot() {
  if (EditTeras == nullptr || Items() == nullptr) return;
  TTerasRec rec = EditTeras->Lujuus();
  rec.FileId = Now();
  Items()->Insert(AktMatIndex, CopyName(AktMatTunnus, static_cast<std::size_t>(TunnusPituus())),
                  TTerasMaterClass::CreateParam(rec));
}

// A negative or NaN id counts as missing. It must be filled before NoudaArvot, which stores
// FileIdValue in the record.
void TTerasDlg::EnsureFileId() {
  if (EditTeras == nullptr) return;
  const double id = EditTeras->GetFileId();
  if (id < 0 || std::isnan(id)) {
    SetFileIdValue(Now());
    EditTeras->SetFileId(FileIdValue());
  }
}

bool TTerasDlg::VaihdaKieli() {
  const bool changed = TNormMatEditDlg::VaihdaKieli();
  if (!changed) return false;
  Ui::TTerasLujuusSheet& u = *terasUi;
  setWindowTitle(Q(Own(0)));
  ui->MatGrpBox->setTitle(Q(Own(1)));
  ui->MatTunnusLbl->setText(Q(Own(2)));
  SetControlHint(ui->MatTunnusFld, Own(3));
  PageControl1->setTabText(PageControl1->indexOf(LujuusSheet), Q(Own(4)));
  u.MatValGrpBox->setTitle(Q(Own(5)));
  // The hint of a button follows its caption: the caption at 6 has its hint at 7, the one at 14
  // its hint at 15.
  const std::pair<QAbstractButton*, int32_t> buttons[] = {
      {u.TerRdBtn, 6}, {u.RosTerRdBtn, 8}, {u.AluRdBtn, 10}, {u.KuumValRdBtn, 12}, {u.KylmValRdBtn, 14}};
  for (const auto& [b, offset] : buttons) {
    b->setText(Q(Own(offset)));
    SetControlHint(b, Own(offset + 1));
  }
  u.AlempiMyotRajaLbl->setText(Q(Own(16)));
  SetControlHint(u.MyotRajaFld, Own(17));
  u.MurtLujLbl1->setText(Q(Own(18)));
  SetControlHint(u.MurtLujFld, Own(19));
  u.KimKerLbl1->setText(Q(Own(20)));
  SetControlHint(u.KimKerFld, Own(21));
  SetControlHint(u.AgtFld1, Own(22));
  SetControlHint(u.AgtFld2, Own(22));
  SetControlHint(u.RmReFld, Own(23));
  // The items of the box are made from text 16 and would otherwise stay in the former language.
  RebuildYieldChoices();
  return changed;
}

}  // namespace korvalinjari
