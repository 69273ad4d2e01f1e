#include "app/gallery/FrmGallery.h"
#include "gui/widgets/DialogPrompt.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    TDialogPrompt prompt;
    TPromptScope scope(prompt);
    TFrmGallery gallery;
    gallery.show();
    return QApplication::exec();
}
