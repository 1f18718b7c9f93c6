#include "actions/action_call.h"
#include "actions/window_commands.h"
#include "media/tbuffik.h"
#include "page/form.h"

namespace vd {
namespace {

// A new picture control on the viewer's frame in place of the old one.
PictureControl& replaceViewerPicture(TForm1& form) {
  form.window.destroy(*form.Image2);
  form.Image2 = form.window.create<PictureControl>(form.Panel1.get());
  // The fixed picture's tooltip, so that the hint over the picture says how to close it.
  form.Image2->hint = form.Panel1->hint;
  form.Image2->showHint = true;
  return *form.Image2;
}

}  // namespace

void zf(ActionCall& call) {
  TForm1& form = call.form;
  form.media->loadPicture(call.argument(1));
  PictureControl& picture = replaceViewerPicture(form);
  const auto close = [&form](Control& c) { Image2Click(form, c); };
  picture.onClick = close;
  form.Panel1->onClick = close;
  const Window& window = form.window;
  form.Panel1->setBounds(0, 0, window.width(), window.height());

  const Bitmap& work = form.media->workBitmap;
  picture.setBounds(0, 0, work.width(), work.height());
  picture.setBitmapSize(work.width(), work.height());
  picture.drawPicture(work);
  picture.setBounds((window.width() - work.width()) / 2, (window.height() - work.height()) / 2,
                    work.width(), work.height());
  picture.cursor = Cursor::hand;
  form.Panel1->bringToFront();
  form.Panel1->show();
}

void Image2Click(TForm1& form, Control&) {
  form.Panel1->hide();
}

}  // namespace vd
