/*
 * Hosts an owned browser in a window deleted on close: the constructor adopts the browser's view,
 * the destructor releases it, and Form_Load sizes both from the screen.
 */
#include "classroom/frm_wave_web.h"

#include "platform/browser.h"
#include "platform/widgets/twips.h"

#include <QIcon>

Frm_wave_web::Frm_wave_web(std::unique_ptr<IBrowser> browser, const QString& caption, const QIcon& icon,
                           QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(std::move(browser))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setWindowIcon(icon);
    browser_->view()->setParent(this);
}

Frm_wave_web::~Frm_wave_web()
{
    // The browser deletes its own view.
    browser_->view()->setParent(nullptr);
}

void Frm_wave_web::Form_Load(int screenWidth, int screenHeight)
{
    const int width = screenWidth;
    const int height = screenHeight - 500;
    move(0, 0);
    resize(twips::toPixels(width), twips::toPixels(height));
    // The browser sits 100 twips in from the top left, leaving 300 twips at the right and 800
    // below.
    twips::place(*browser_->view(), 100, 100, width - 400, height - 900);
    browser_->setVisible(true);
}
