// Picture buttons whose colours change while a run goes on.

#include "QtPrinters.h"
#include "kernel/Field.h"
#include "ui/FieldBinding.h"
#include "ui/PictureButton.h"
#include "ui/Twips.h"

#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using namespace zq;

namespace {

// Notes the palette of every button face it is asked to draw: its face
// colour and the cache key under which styles keep what they drew.
class FaceRecorder : public QProxyStyle {
public:
    struct Face {
        qint64 key;
        QColor colour;
    };
    std::vector<Face> faces;

    void drawPrimitive(PrimitiveElement pe, const QStyleOption *opt, QPainter *p, const QWidget *w) const override
    {
        if (pe == PE_PanelButtonCommand)
            const_cast<FaceRecorder *>(this)->faces.push_back({opt->palette.cacheKey(), opt->palette.color(QPalette::Button)});
        QProxyStyle::drawPrimitive(pe, opt, p, w);
    }
};

// A go button turns red while its row runs and back afterwards, once per row
// and chain. Each time it is painted in the colours of that moment, and
// colours it had before come under the cache key they had before: the
// style's cache of drawn faces does not grow with every change.
TEST(PictureButton, ColoursThatComeBackPaintUnderTheirEarlierCacheKey)
{
    auto recorder = std::make_unique<FaceRecorder>();
    FaceRecorder *faces = recorder.get();
    QWidget window;
    Field go(QStringLiteral("go"));
    auto *button = new PictureButton(&window);
    button->setStyle(recorder.get());
    button->resize(25, 17);
    bindButton(button, go);
    QImage image(button->size(), QImage::Format_ARGB32_Premultiplied);

    const std::int32_t running = 0x0000FF, resting = 0x00C000;
    for (int row = 0; row < 20; ++row) {
        for (std::int32_t back : {running, resting}) {
            go.setBack(back);
            button->render(&image);
            ASSERT_FALSE(faces->faces.empty());
            EXPECT_EQ(faces->faces.back().colour, bgrColor(back)) << "row " << row;
        }
    }
    go.setEnabled(false);
    button->render(&image);
    go.setEnabled(true);
    button->render(&image);

    std::set<qint64> keys;
    for (const FaceRecorder::Face &f : faces->faces)
        keys.insert(f.key);
    EXPECT_EQ(keys.size(), 2u) << "one cache key per colouring, whatever the number of changes";
}

} // namespace
