// Draws the 24-pixel button pictures into src/resources/icons, in the flat
// look of the other icons (one colour per picture, no shading):
//   cmake --build build --target draw-icons
// With --check FOLDER it writes nothing and fails when a picture in the folder
// is not the one it draws (the test icons-as-drawn).
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

const QColor GREEN(0x2e, 0x7d, 0x32), RED(0xc6, 0x28, 0x28), SLATE(0x45, 0x5a, 0x64), BLUE(0x15, 0x65, 0xc0),
    WHITE(0xff, 0xff, 0xff);

QPen stroke(const QColor& colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void add(QPainter& p) {
    p.fillRect(QRectF(10, 3, 4, 18), GREEN);
    p.fillRect(QRectF(3, 10, 18, 4), GREEN);
}

void edit(QPainter& p) {
    p.translate(12, 12);
    p.rotate(45);
    p.setPen(Qt::NoPen);
    p.setBrush(BLUE);
    p.drawRect(QRectF(-3.5, -10, 7, 14));  // the shaft
    QPainterPath tip;
    tip.moveTo(-3.5, 5);
    tip.lineTo(3.5, 5);
    tip.lineTo(0, 10.5);
    tip.closeSubpath();
    p.drawPath(tip);
    p.setBrush(WHITE);
    p.drawRect(QRectF(-3.5, -6.5, 7, 1.5));  // the band below the eraser
}

void trash(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(RED);
    p.drawRect(QRectF(4, 5, 16, 2.5));     // the lid
    p.drawRect(QRectF(9.5, 3, 5, 2));      // its handle
    QPainterPath can;
    can.moveTo(5.5, 8.5);
    can.lineTo(18.5, 8.5);
    can.lineTo(17.2, 21);
    can.lineTo(6.8, 21);
    can.closeSubpath();
    p.drawPath(can);
    p.setPen(stroke(WHITE, 1.4));
    for (double x : {9.5, 12.0, 14.5}) p.drawLine(QPointF(x, 11), QPointF(x, 18.5));
}

void filter(QPainter& p) {
    QPainterPath funnel;
    funnel.moveTo(3, 4);
    funnel.lineTo(21, 4);
    funnel.lineTo(14, 12.5);
    funnel.lineTo(14, 19);
    funnel.lineTo(10, 21.5);
    funnel.lineTo(10, 12.5);
    funnel.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(SLATE);
    p.drawPath(funnel);
}

void ok(QPainter& p) {
    p.setPen(stroke(GREEN, 3.6));
    QPainterPath tick;
    tick.moveTo(4, 12.5);
    tick.lineTo(9.5, 18);
    tick.lineTo(20, 6);
    p.drawPath(tick);
}

void cancel(QPainter& p) {
    p.setPen(stroke(RED, 3.8));
    p.drawLine(QPointF(5.5, 5.5), QPointF(18.5, 18.5));
    p.drawLine(QPointF(18.5, 5.5), QPointF(5.5, 18.5));
}

void calc(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(SLATE);
    p.drawRoundedRect(QRectF(4, 2, 16, 20), 2, 2);
    p.setBrush(WHITE);
    p.drawRect(QRectF(6.5, 4.5, 11, 4));  // the display
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) p.drawRect(QRectF(6.5 + col * 4, 10.5 + row * 3.7, 3, 2.4));
}

// A framed sheet with a short name on it, as the file-type pictures are drawn.
void labelled(QPainter& p, const QColor& colour, const QString& name) {
    p.fillRect(QRectF(0, 0, 24, 24), colour);
    p.fillRect(QRectF(2, 2, 20, 20), WHITE);
    QFont font("DejaVu Sans", 1, QFont::Bold);
    font.setPixelSize(9);
    font.setStretch(QFont::SemiCondensed);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, name);
}

void xml(QPainter& p) { labelled(p, BLUE, "XML"); }

const struct {
    const char* name;
    std::function<void(QPainter&)> picture;
} pictures[] = {{"img24Add", add},       {"img24Edit", edit},     {"img24Delete", trash}, {"img24Filter", filter},
                {"img24OK", ok},         {"img24Cancel", cancel}, {"img24Calc", calc},    {"img24XML", xml}};

QImage drawn(const std::function<void(QPainter&)>& picture) {
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    picture(p);
    p.end();
    return image;
}

// The same picture but for rounding: the raster engine blends an antialiased
// edge one unit apart on processors of another kind.
bool samePicture(const QImage& drawnImage, const QImage& file) {
    if (file.size() != drawnImage.size()) return false;
    const QImage stored = file.convertToFormat(QImage::Format_ARGB32);
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    for (int y = 0; y < stored.height(); ++y)
        for (int x = 0; x < stored.width(); ++x) {
            const QRgb a = drawnImage.pixel(x, y), b = stored.pixel(x, y);
            if (!near(qRed(a), qRed(b)) || !near(qGreen(a), qGreen(b)) || !near(qBlue(a), qBlue(b)) ||
                !near(qAlpha(a), qAlpha(b)))
                return false;
        }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const bool check = arguments.size() > 2 && arguments[1] == "--check";
    const QString folder = arguments.size() > 1 ? arguments.last() : ".";
    int differing = 0;
    for (const auto& [name, picture] : pictures) {
        const QImage image = drawn(picture);
        const QString file = folder + "/" + name + ".png";
        if (!check) {
            if (!image.save(file)) {
                std::fprintf(stderr, "%s cannot be written\n", qPrintable(file));
                ++differing;
            }
        } else if (!samePicture(image, QImage(file))) {
            std::fprintf(stderr, "%s is not the picture tools/icons/draw_icons.cpp draws\n", qPrintable(file));
            ++differing;
        }
    }
    return differing == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
