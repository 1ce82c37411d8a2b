/*
 * Keeps pictures that the program draws at run time and finds pictures by resource name, looking
 * first among the drawn ones and then among the compiled-in PNG resources. drawPicture paints a
 * list of shapes (lines, rectangles, one-line texts) on a white sheet through paint, and stores
 * the sheet under its name. Later calls to picture or icon with that name get the drawn sheet
 * instead of any resource of the same name. The store is one map shared by all three, which lives
 * for the whole run.
 */
#include "platform/ui/pictures.h"

#include <QFile>
#include <map>

#include "platform/ui/control_kit.h"
#include "platform/ui/controls.h"

namespace ui::detail {

namespace {

// Pictures the program has drawn, by resource name.
std::map<std::string, QPixmap, std::less<>>& drawnPictures() {
    // The std::less<> comparator lets picture look up a std::string_view without building a
    // std::string first.
    static std::map<std::string, QPixmap, std::less<>> pictures;
    return pictures;
}

// Alpha is left at QColor's default, so every colour is fully opaque.
QColor colour(const Rgb& c) { return QColor(c.red, c.green, c.blue); }

}  // namespace

QPixmap picture(std::string_view resource) {
    // A drawn picture wins over a resource. For example, after drawPicture("chart", ...),
    // picture("chart") returns that sheet even when ":/chart.png" also exists.
    const auto drawn = drawnPictures().find(resource);
    if (drawn != drawnPictures().end()) return drawn->second;
    const QString path = ":/" + q(resource) + ".png";
    // An unknown name gives a null QPixmap rather than a failure.
    return QFile::exists(path) ? QPixmap(path) : QPixmap();
}

QIcon icon(std::string_view resource) {
    const QPixmap p = picture(resource);
    // A null pixmap becomes an empty QIcon, so callers can test isNull() on either.
    return p.isNull() ? QIcon() : QIcon(p);
}

void paint(QPainter& painter, const std::vector<Shape>& shapes) {
    for (const Shape& shape : shapes) {
        // Every shape gets a one-pixel pen in its own colour. The brush is set only for
        // rectangles, so a rectangle's fill stays on the painter for the shapes after it.
        painter.setPen(QPen(colour(shape.pen), 1));
        // The box is built from the two corners as given. Lines use the corners directly, and
        // texts are placed inside the box.
        const QRectF box(QPointF(shape.col1, shape.row1), QPointF(shape.col2, shape.row2));
        switch (shape.kind) {
            case Shape::Kind::Line:
                painter.drawLine(QLineF(shape.col1, shape.row1, shape.col2, shape.row2));
                break;
            case Shape::Kind::Rectangle:
                // A rectangle without a fill gets Qt::NoBrush, so only its outline is drawn.
                painter.setBrush(shape.fill ? QBrush(colour(*shape.fill)) : QBrush(Qt::NoBrush));
                painter.drawRect(box);
                break;
            case Shape::Kind::Text: {
                QFont font("Arial");
                font.setPointSize(shape.points);
                font.setBold(shape.bold);
                painter.setFont(font);
                // Any alignment other than Right or Center falls back to left.
                const Qt::Alignment across = shape.align == Align::Right    ? Qt::AlignRight
                                             : shape.align == Align::Center ? Qt::AlignHCenter
                                                                            : Qt::AlignLeft;
                // The text sits at the top of its box and stays on one line.
                painter.drawText(box, static_cast<int>(across | Qt::AlignTop | Qt::TextSingleLine), q(shape.text));
                break;
            }
        }
    }
}

void drawPicture(std::string_view resource, int width, int height, const std::vector<Shape>& shapes) {
    QPixmap sheet(width, height);
    sheet.fill(Qt::white);
    // The painter draws straight onto the pixmap. end() must come before the pixmap is stored, so
    // that the copy kept in the map holds the finished drawing.
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(painter, shapes);
    painter.end();
    // Drawing under a name that is already used replaces the earlier sheet.
    drawnPictures().insert_or_assign(std::string(resource), sheet);
}

}  // namespace ui::detail
