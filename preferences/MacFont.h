#pragma once
// The system draws its texts in Mac points, one pixel each; the same number
// in Linux points would come out a third larger and overflow the fixed sizes.
#include <QFont>
#include <QWidget>

/// Lets the Mac font names find a metrically close face here (once).
inline void addMacFontSubstitutes()
{
    static const bool done = [] {
        const QStringList faces = {QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans"),
                                   QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
        QFont::insertSubstitutions(QStringLiteral("Helvetica Neue"), faces);
        QFont::insertSubstitutions(QStringLiteral("Helvetica neue"), faces);
        return true;
    }();
    (void)done;
}

/// A font of `size` Mac points.
inline QFont macFont(const QString &family, int size)
{
    QFont f(family);
    f.setPixelSize(size);
    return f;
}

/// Turns every font set in points on `root` and its children into the same
/// number of pixels.
inline void macFontsToPixels(QWidget *root)
{
    QList<QWidget *> all = root->findChildren<QWidget *>();
    all.prepend(root);
    for (QWidget *w : all) {
        if (!w->testAttribute(Qt::WA_SetFont) || w->font().pointSize() <= 0)
            continue;
        QFont f = w->font();
        f.setPixelSize(f.pointSize());
        w->setFont(f);
    }
}
