#pragma once
// Looks the buttons of every window share: a control that can do nothing
// now reads so, in every window alike.
#include <QLatin1String>
#include <QString>

/// The words of a disabled control of class `control`, faint: with its
/// picture unchanged (or a grey one) it reads as one that does nothing now.
inline QString disabledText(const char *control = "QPushButton")
{
    return QLatin1String(control) + QLatin1String(":disabled {color : rgb(132,132,144);}");
}

/// The grey face a disabled picture button shows in place of `face` (a file
/// under ":/images/"): a blue face gives way to the grey one of its size, a
/// grey face stays, so a disabled button of any colour looks like a disabled
/// grey one.
inline QString disabledFace(const QString &face)
{
    static const char *const blueToGrey[][2] = {
        {"img_VexilonNow.png", "img_VexilonNowDisabled.png"},
        {"img_ResetFolderActive.png", "img_ResetFolder.png"},
        {"img_Continue.png", "img_ResetFolder.png"},
    };
    for (const auto &pair : blueToGrey)
        if (face == QLatin1String(pair[0]))
            return QLatin1String(pair[1]);
    return face;
}

/// Style sheet of a picture button with white words: `face` while it can
/// act, its disabled face with faint words while it cannot.
inline QString pictureButtonStyle(const QString &face)
{
    return QStringLiteral("QPushButton{border-image: url(:/images/%1)}QPushButton:disabled { border-image: "
                          "url(:/images/%2)}QPushButton {color : #ffffff;}")
               .arg(face, disabledFace(face))
        + disabledText();
}

/// A tool tab (the clean-up, memory, uninstaller, login items and preferences
/// tabs of every window): `picture` with white words, faint while disabled.
inline QString tabStyle(const QString &picture)
{
    return QStringLiteral("QPushButton{border-image: url(:/images/%1)}QPushButton {color : rgb(255,255,255);}")
               .arg(picture)
        + disabledText();
}

/// Close, minimise and maximise of a title strip: the pictures `base`.png,
/// `base`Hover.png and `base`Pressed.png.
inline QString windowButtonStyle(const QString &base)
{
    return QStringLiteral("QPushButton{border-image: url(:/images/%1.png)}QPushButton:hover { border-image: "
                          "url(:/images/%1Hover.png)}QPushButton:pressed { border-image: url(:/images/%1Pressed.png);}")
        .arg(base);
}

/// Help, Back and Next of a tool row: as windowButtonStyle, with the faint
/// symbol of `base`Disabled.png while disabled.
inline QString toolButtonStyle(const QString &base)
{
    return QStringLiteral("QPushButton{border-image: url(:/images/%1.png)}QPushButton:hover { border-image: "
                          "url(:/images/%1Hover.png)}QPushButton:disabled { border-image: "
                          "url(:/images/%1Disabled.png)}QPushButton:pressed { border-image: "
                          "url(:/images/%1Pressed.png);}")
        .arg(base);
}

/// The wide blue button of a window's bottom strip that acts on what is
/// checked ("CleanUp Now", "Uninstall Now", "Remove").
inline QString actionButtonStyle()
{
    return pictureButtonStyle(QStringLiteral("img_VexilonNow.png"));
}

/// Style sheet of a round choice (a radio button) drawn with the program's
/// circles and greyish words; while it cannot be chosen its circle is grey,
/// set or not, and its words faint.
inline QString radioButtonStyle()
{
    return QStringLiteral(
               "QRadioButton{spacing: 7px;color: rgb(171, 168, 168);border-style: none;}"
               "QRadioButton::indicator::unchecked{width: 15px;height: 15px;image: url(:/images/img_CircleUnCheck.png);}"
               "QRadioButton::indicator::checked{width: 15px;height: 15px;image: url(:/images/img_CircleCheck.png);}"
               "QRadioButton::indicator:unchecked:disabled{image: url(:/images/img_CircleUnCheckDisabled.png);}"
               "QRadioButton::indicator:checked:disabled{image: url(:/images/img_CircleCheckDisabled.png);}")
        + disabledText("QRadioButton");
}

/// Style sheet of a check box drawn with the program's boxes; while it cannot
/// be changed its box is grey, ticked or not, and its words faint.
inline QString checkBoxStyle()
{
    return QStringLiteral("QCheckBox::indicator:checked {image: url(:/images/img_SelectCheckBox.png);}"
                          "QCheckBox::indicator:unchecked {image: url(:/images/img_UnSelectCheckBox.png);}"
                          "QCheckBox::indicator:checked:disabled {image: url(:/images/img_SelectCheckBoxDisabled.png);}"
                          "QCheckBox::indicator:unchecked:disabled {image: "
                          "url(:/images/img_UnSelectCheckBoxDisabled.png);}")
        + disabledText("QCheckBox");
}
