// editors: the foundation's parts that need widgets, on the whole foundation and
// platform/ui. The bitmap resources and cursor (SystPackUi), the flag pictures of the design
// codes (NormConsUi), the logo pictures of the product lists (ProductListsUi), the message
// dialog behind ErrorUni (ErrorUniUi), labels, numbers and dates in the user's locale
// (KaytMuutUi), the input limits of the design model on entry fields (VivuzMuutUi), selection
// boxes of database items (BinDataUi), and the database editors of materials and products
// (MaterDatUi, FrMatEd1 and the steel, concrete and bar editors, BaseKayttajaDlg,
// ProfLuetteloDlg).
//
// The system utilities that need the user interface: the bitmap resources compiled into the
// program (flags, logos and the other named pictures), a bitmap resource cut to a size, and a
// temporary screen cursor.
//
// The program's bitmap resources are named pictures drawn by the program's own code; a name is
// matched without regard to case, as resource names always were. All of this runs on the user
// interface thread.
#pragma once

#include <QColor>
#include <QCursor>
#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korvalinjari {

// Draws one bitmap resource.
using TBitmapDrawer = std::function<QImage()>;
struct TBitmapResource {
  std::string Name;
  TBitmapDrawer Draw;
};

// Adds a picture to the program's bitmap resources, replacing one of the same name (case
// ignored). The program's own pictures (the flags of the design codes, the logos) are there
// from the start.
void RegisterBitmapResource(const std::string& name, TBitmapDrawer draw);

// How a transparent bitmap chooses its see-through colour: from its bottom-left pixel, or the
// colour it was given.
enum TTransparentMode { tmAuto, tmFixed };

// A bitmap picture as forms and printouts hold it: the pixels, and for a transparent picture
// the colour that is not drawn.
class TBitmapPicture : public QImage {
 public:
  TBitmapPicture() = default;
  explicit TBitmapPicture(const QImage& image) : QImage(image) {}

  bool Transparent = false;
  TTransparentMode TransparentMode = tmAuto;
  QColor TransparentColor = QColor(Qt::white);  // used in the fixed mode

  // The colour that is not drawn: the bottom-left pixel in the automatic mode.
  QColor EffectiveTransparentColor() const;
  // The picture as it is drawn: for a transparent picture every pixel of the see-through colour
  // has alpha 0; otherwise an opaque copy.
  QImage DrawnImage() const;
};

// The bitmap resource of that name; an empty (null) bitmap when the program has none of it.
class TResBitMap : public TBitmapPicture {
 public:
  explicit TResBitMap(const std::string& BitMapName);
};

// Loads the bitmap resource and gives it the width and height asked for by cutting it or
// widening it (the added strip is white), never by scaling; the result replaces the picture.
// False, with the picture left alone, when the program has no resource of that name.
bool LoadResBitmapPicture(const std::string& name, int width, int height, QImage& picture);

class TTempCursor;
// A temporary cursor is handed out only through this shared reference.
using ITempCursor = std::shared_ptr<TTempCursor>;

// A screen cursor for as long as someone holds it: when the last reference goes, the cursor
// that was in force before comes back (while the application still exists). Temporary cursors
// may be released in any order; the screen always shows the newest one still held.
class TTempCursor {
 public:
  static ITempCursor SetTempCursor(const QCursor& cursor);
  ~TTempCursor();
  TTempCursor(const TTempCursor&) = delete;
  TTempCursor& operator=(const TTempCursor&) = delete;

 private:
  explicit TTempCursor(const QCursor& cursor);
  QCursor FCursor;
};

}  // namespace korvalinjari
