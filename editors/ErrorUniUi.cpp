#include "ErrorUniUi.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <exception>
#include <limits>
#include <vector>

#include "AppHelp.h"
#include "EntryField.h"
#include "ErrorUniTexts.h"
#include "KaytMuut.h"
#include "MessageBeep.h"

namespace korvalinjari {

namespace {

struct TButtonDef {
  const char* Name;
  // The standard caption in English and in Finnish, each with its underlined letter.
  const char* Caption;
  const char* FinnishCaption;
  int ModalResult;
  QStyle::StandardPixmap Glyph;
};

// One entry per TMsgDlgBtn, in bit order.
constexpr TButtonDef kButtonDefs[] = {
    {"btnYES", "&Yes", "&Kyllä", mrYes, QStyle::SP_DialogYesButton},
    {"btnNO", "&No", "&Ei", mrNo, QStyle::SP_DialogNoButton},
    {"btnOK", "OK", "OK", mrOk, QStyle::SP_DialogOkButton},
    {"btnCANCEL", "Cancel", "Peruuta", mrCancel, QStyle::SP_DialogCancelButton},
    {"btnABORT", "&Abort", "&Keskeytä", mrAbort, QStyle::SP_DialogAbortButton},
    {"btnRETRY", "&Retry", "&Uudelleen", mrRetry, QStyle::SP_DialogRetryButton},
    {"btnIGNORE", "&Ignore", "&Ohita", mrIgnore, QStyle::SP_DialogIgnoreButton},
    {"btnALL", "&All", "K&aikki", mrAll, QStyle::SP_DialogYesToAllButton},
    {"btnHELP", "&Help", "O&hje", mrNone, QStyle::SP_DialogHelpButton},
};

bool HasIcon(TMsgDlgType dlgType) {
  return dlgType >= mtWarning && dlgType <= mtConfirmation;
}

QStyle::StandardPixmap IconOf(TMsgDlgType dlgType) {
  switch (dlgType) {
    case mtWarning:
      return QStyle::SP_MessageBoxWarning;
    case mtError:
      return QStyle::SP_MessageBoxCritical;
    case mtInformation:
      return QStyle::SP_MessageBoxInformation;
    default:
      return QStyle::SP_MessageBoxQuestion;
  }
}

uint32_t BeepOf(TMsgDlgType dlgType) {
  switch (dlgType) {
    case mtWarning:
      return MB_ICONEXCLAMATION;
    case mtError:
      return MB_ICONHAND;
    case mtInformation:
      return MB_ICONASTERISK;
    case mtConfirmation:
      return MB_ICONQUESTION;
    default:
      return MB_OK;
  }
}

// Messages break their lines with a carriage return (or CR LF); Qt breaks them on line feeds.
QString DisplayText(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

// The text with a line break wherever a word is too long for a line of `width` pixels: such a
// word (a long file name) goes on over as many lines as it needs, as the other words wrap.
QString BreakLongWords(const QString& text, const QFont& font, int width) {
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QString broken;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      const QString piece = paragraph.mid(line.textStart(), line.textLength());
      // A break between words stays where word wrapping puts it; one inside a word is new.
      const bool insideWord = !broken.isEmpty() && !broken.back().isSpace() && !piece.isEmpty() &&
                              !piece.front().isSpace();
      if (insideWord) broken += QLatin1Char('\n');
      broken += piece;
    }
    layout.endLayout();
    lines.push_back(broken);
  }
  return lines.join(QLatin1Char('\n'));
}

// The dialog font at 96 dots per inch: the dialog is laid out in pixels and scaled as a whole.
QFont DialogFont() {
  QFont font(QString::fromStdString(DialogFontName));
  font.setPixelSize(std::max(1, MulDiv(DialogFontSize, 96, 72)));
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

QScreen* PrimaryScreen() {
  return QGuiApplication::primaryScreen();
}

// The screen of the active window, else the primary one.
QScreen* ActiveScreen() {
  if (QWidget* active = QApplication::activeWindow())
    if (QScreen* screen = active->screen()) return screen;
  return PrimaryScreen();
}

// Puts the dialog's top-left corner at (x, y) when that point lies on the desktop, else
// centres it on the screen of the active window.
void PlaceAt(TMessageForm& form, int x, int y) {
  QScreen* primary = PrimaryScreen();
  if (!primary) return;
  if (primary->virtualGeometry().contains(QPoint(x, y))) {
    form.move(x, y);
    return;
  }
  const QRect monitor = ActiveScreen()->geometry();
  form.move(monitor.left() + (monitor.width() - form.width()) / 2,
            monitor.top() + (monitor.height() - form.height()) / 2);
}

// Scales the dialog to the screen and centres it over the form.
void PlaceOver(TMessageForm& form, const QWidget& over) {
  if (QScreen* screen = PrimaryScreen()) {
    const int dpi = qRound(screen->logicalDotsPerInch());
    if (dpi > 0 && dpi != 96) form.ScaleBy(dpi, 96);
  }
  const QRect frame =
      over.isWindow() ? over.frameGeometry() : QRect(over.mapToGlobal(QPoint(0, 0)), over.size());
  form.move(frame.left() + (frame.width() - form.width()) / 2,
            frame.top() + (frame.height() - form.height()) / 2);
}

// The arrow while a message is up (a wait cursor may be in force); the cursor before it
// comes back however the dialog ends.
class TArrowCursor {
 public:
  TArrowCursor() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
  ~TArrowCursor() { QApplication::restoreOverrideCursor(); }
  TArrowCursor(const TArrowCursor&) = delete;
  TArrowCursor& operator=(const TArrowCursor&) = delete;
};

int RunModal(TMessageForm& form, const TAppMessageRequest& request) {
  TArrowCursor cursor;
  if (SoundOn) MessageBeep(request.Beep.value_or(BeepOf(request.DlgType)));
  return form.exec();
}

}  // namespace

TMessageForm::TMessageForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {}

void TMessageForm::ScaleBy(int multiplier, int divider) {
  if (multiplier == divider || divider == 0) return;
  auto scale = [&](int v) { return MulDiv(v, multiplier, divider); };
  QFont scaled = font();
  scaled.setPixelSize(std::max(1, scale(scaled.pixelSize())));
  setFont(scaled);
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QRect g = child->geometry();
    child->setGeometry(scale(g.x()), scale(g.y()), scale(g.width()), scale(g.height()));
  }
  setFixedSize(scale(width()), scale(height()));
}

void TMessageForm::reject() {
  done(mrCancel);
}

void TMessageForm::keyPressEvent(QKeyEvent* event) {
  // Escape presses the cancel button, and does nothing in a dialog without one.
  if (event->matches(QKeySequence::Cancel)) {
    if (FCancelButton && FCancelButton->isEnabled()) FCancelButton->click();
    event->accept();
    return;
  }
  if (PressButtonOfLetter(event)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TMessageForm::PressButtonOfLetter(const QKeyEvent* event) {
  // A letter typed alone (a capital one with Shift) answers as its button's Alt+letter does.
  if ((event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != 0) return false;
  const QString typed = event->text();
  if (typed.size() != 1 || !typed[0].isLetterOrNumber()) return false;
  std::vector<QPushButton*> buttons;
  for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
    const QChar letter = UnderlinedLetter(button->text());
    if (!letter.isNull() && letter.toCaseFolded() == typed[0].toCaseFolded() &&
        button->isVisible() && button->isEnabled())
      buttons.push_back(button);
  }
  if (buttons.empty()) return false;
  if (buttons.size() == 1) {
    buttons.front()->click();
    return true;
  }
  // Buttons that share the letter take the focus in turn, as with Alt and the letter.
  const auto focused = std::find(buttons.begin(), buttons.end(), focusWidget());
  QPushButton* next =
      focused == buttons.end() || focused + 1 == buttons.end() ? buttons.front() : *(focused + 1);
  next->setFocus(Qt::ShortcutFocusReason);
  return true;
}

void TMessageForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (FFocusButton) FFocusButton->setFocus(Qt::OtherFocusReason);
}

void TMessageForm::ButtonClicked(int modalResult) {
  if (modalResult != mrNone) {
    done(modalResult);
    return;
  }
  // Help: open the topic and stay.
  ApplicationHelpContext(FHelpContext);
}

QString MessageButtonCaption(TMsgDlgBtn button) {
  const auto bit = static_cast<std::size_t>(button);
  if (bit >= std::size(kButtonDefs)) return {};
  const TButtonDef& def = kButtonDefs[bit];
  return QString::fromUtf8(InterfaceLanq == LanqFinnish ? def.FinnishCaption : def.Caption);
}

QChar UnderlinedLetter(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1];
    ++i;  // "&&" is an ampersand shown
  }
  return {};
}

int MessageTitleBarWidth(const QString& caption) {
  QString shown = caption;
  const QString program = QGuiApplication::applicationDisplayName();
  if (!program.isEmpty() && program != caption)
    shown += (shown.isEmpty() ? QString() : QStringLiteral(" \u2014 ")) + program;
  QFont font = QGuiApplication::font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(shown) + kMsgTitleBarControls;
}

std::unique_ptr<TMessageForm> CreateAppMessageDialog(const std::string& text,
                                                     const std::string& caption,
                                                     TMsgDlgType dlgType, TMsgDlgButtons buttons,
                                                     int focusIndex) {
  auto form = std::make_unique<TMessageForm>();
  form->setFont(DialogFont());
  const QFontMetrics metrics(form->font());

  // The text wrapped at half the screen width.
  QScreen* primary = PrimaryScreen();
  const int wrapWidth = primary ? primary->geometry().width() / 2 : 400;
  const QString message = BreakLongWords(DisplayText(text), form->font(), wrapWidth);
  const QRect textRect = metrics.boundingRect(
      QRect(0, 0, wrapWidth, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, message);
  const int textWidth = textRect.width();
  const int textHeight = textRect.height();

  form->FMessage = new QLabel(form.get());
  form->FMessage->setObjectName(QStringLiteral("Message"));
  form->FMessage->setTextFormat(Qt::PlainText);
  form->FMessage->setWordWrap(true);
  form->FMessage->setText(message);
  form->FMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  form->FMessage->resize(textWidth, textHeight);

  int iconWidth = 0;
  int iconHeight = 0;
  if (HasIcon(dlgType)) {
    QStyle* style = form->style();
    const int size = style->pixelMetric(QStyle::PM_LargeIconSize, nullptr, form.get());
    iconWidth = size;
    iconHeight = size;
    form->FImage = new QLabel(form.get());
    form->FImage->setObjectName(QStringLiteral("Image"));
    form->FImage->setScaledContents(true);
    form->FImage->setPixmap(style->standardIcon(IconOf(dlgType), nullptr, form.get()).pixmap(size));
    form->FImage->setGeometry(kMsgMargin, kMsgMargin, iconWidth, iconHeight);
  }

  int textPartWidth = textWidth + 2 * kMsgMargin;
  int textPartHeight = textHeight + kMsgMargin;
  if (form->FImage) {
    textPartWidth += iconWidth + kMsgIconTextGap;
    textPartHeight = std::max(iconHeight, textHeight) + kMsgMargin;
  }

  // The buttons in bit order. Yes and OK are default buttons, No and Cancel cancel buttons;
  // with both of a pair, OK stays the default and Cancel the cancel button, and OK alone
  // does both.
  std::vector<QPushButton*> row;
  QPushButton* byBit[std::size(kButtonDefs)] = {};
  const bool glyphs = form->style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons, nullptr,
                                               form.get()) != 0;
  for (size_t bit = 0; bit < std::size(kButtonDefs); ++bit) {
    if (!HasBtn(buttons, static_cast<TMsgDlgBtn>(bit))) continue;
    const TButtonDef& def = kButtonDefs[bit];
    auto* button = new QPushButton(MessageButtonCaption(static_cast<TMsgDlgBtn>(bit)), form.get());
    button->setObjectName(QString::fromLatin1(def.Name));
    button->resize(kMsgButtonWidth, kMsgButtonHeight);
    if (glyphs) button->setIcon(form->style()->standardIcon(def.Glyph, nullptr, button));
    TMessageForm* self = form.get();
    const int modalResult = def.ModalResult;
    QObject::connect(button, &QPushButton::clicked, self,
                     [self, modalResult] { self->ButtonClicked(modalResult); });
    row.push_back(button);
    byBit[bit] = button;
    if (static_cast<int>(row.size()) == focusIndex + 1) form->FFocusButton = button;
  }
  form->FDefaultButton = byBit[mbOK] ? byBit[mbOK] : byBit[mbYes];
  form->FCancelButton = byBit[mbCancel] ? byBit[mbCancel] : byBit[mbNo];
  if (row.size() == 1 && byBit[mbOK]) form->FCancelButton = byBit[mbOK];
  if (form->FDefaultButton) form->FDefaultButton->setDefault(true);

  const int n = static_cast<int>(row.size());
  const int rowWidth = n > 0 ? n * kMsgButtonWidth + (n - 1) * kMsgButtonSpacing : 0;

  const QString title =
      caption.empty() ? QGuiApplication::applicationDisplayName() : QString::fromStdString(caption);
  form->setWindowTitle(title);

  // A title too long for the screen is cut by the window system rather than widen the dialog
  // past the screen.
  const int screenWidth = primary ? primary->availableGeometry().width() - 2 * kMsgMargin
                                  : std::numeric_limits<int>::max();
  const int clientWidth = std::max({std::min(MessageTitleBarWidth(title), screenWidth), 150,
                                    textPartWidth, rowWidth + 3 * kMsgMargin});
  const int clientHeight = std::max(55, textPartHeight + 56);
  form->setFixedSize(clientWidth, clientHeight);

  // The taller of icon and text sits at the top margin; the other is centred on its middle.
  int textTop = kMsgMargin;
  if (form->FImage) {
    if (iconHeight > textHeight) {
      textTop = kMsgMargin + iconHeight / 2 - textHeight / 2;
    } else {
      form->FImage->move(kMsgMargin, textTop + textHeight / 2 - iconHeight / 2);
    }
  }
  const int textLeft =
      form->FImage ? form->FImage->geometry().right() + 1 + kMsgIconTextGap : kMsgMargin;
  form->FMessage->move(textLeft, textTop);

  int bottom = textTop + textHeight;
  if (form->FImage) bottom = std::max(bottom, form->FImage->geometry().bottom() + 1);
  int left = clientWidth / 2 - (rowWidth + 3 * kMsgMargin) / 2 + 15;
  for (QPushButton* button : row) {
    button->move(left, bottom + 20);
    left += kMsgButtonWidth + kMsgButtonSpacing;
  }

  if (form->FFocusButton) form->FFocusButton->setFocus(Qt::OtherFocusReason);
  return form;
}

int ShowAppMessageDialog(const TAppMessageRequest& request) {
  auto form = CreateAppMessageDialog(request.Text, request.Caption, request.DlgType,
                                     request.Buttons, request.FocusIndex);
  form->SetHelpContext(request.HelpCtx);
  if (request.OverForm) {
    // The message belongs to the window it speaks over: it stands in front of that window,
    // whatever the window does meanwhile (a click into it raises it).
    const auto* over = static_cast<const QWidget*>(request.OverForm);
    form->setParent(const_cast<QWidget*>(over->window()), form->windowFlags());
    PlaceOver(*form, *over);
  } else {
    PlaceAt(*form, request.X, request.Y);
  }
  return RunModal(*form, request);
}

TAppMessageHandler InstallAppMessageDialog() {
  return SetAppMessageHandler(ShowAppMessageDialog);
}

int ShowAppMessageOver(QWidget* form, const std::string& text, const std::string& caption,
                       TMsgDlgType dlgType, TMsgDlgButtons buttons, int focusIndex, int helpCtx) {
  TAppMessageRequest request;
  request.Text = text;
  request.Caption = caption;
  request.DlgType = dlgType;
  request.Buttons = buttons;
  request.FocusIndex = focusIndex;
  request.HelpCtx = helpCtx;
  request.OverForm = form;
  return ShowAppMessageRequest(request);
}

void ShowEntryFieldError(const IEntryFieldRange* field, int errorCode, const std::string& errorText,
                         const std::vector<std::string>* list, QWidget* form, int helpCtx) {
  std::string title = "Error";
  std::string text = errorText;
  const int32_t first = EntryErrorTextsBegin;
  const int32_t end = EntryErrorTextsEnd;
  if (first >= 0 && list && InterfaceLanq != LanqEnglish && errorCode >= oeRangeError &&
      errorCode <= oePartialEntry) {
    const int32_t entry = first + (errorCode - oeRangeError + 1);
    if (entry < end && static_cast<size_t>(entry) < list->size()) {
      title = (*list)[first];
      if (!(*list)[entry].empty()) text = (*list)[entry];
    }
  }
  if (errorCode == oeRangeError && field) {
    try {
      text += "\r(" + field->RangeLo() + " <= X <=" + field->RangeHi() + ")";
    } catch (const std::exception&) {
      text = errorText;
    }
  }
  TMsgDlgButtons buttons = Btn(mbOK);
  if (helpCtx > 0) buttons |= Btn(mbHelp);
  ShowAppMessageOver(form, text, title, mtError, buttons, 0, helpCtx);
}

}  // namespace korvalinjari
