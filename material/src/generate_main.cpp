// Builds the course pictures from their sources:
//   material_generate page <source.html> <output.gif> <variants.txt> <data.txt>
//   material_generate schemes <variants.txt> <data.txt> <output folder>
// The second form writes 1.gif ... 24.gif and n.txt into the folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <cstdio>
#include <stdexcept>

#include "gif_writer.h"
#include "page_diagram.h"
#include "page_render.h"
#include "scheme_picture.h"
#include "scheme_table.h"

namespace {

constexpr int kSchemeWidth = 140;
constexpr int kSchemeHeight = 134;
constexpr int kVariantCount = 24;

std::string read_text(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot open " + path.toStdString());
    }
    return file.readAll().toStdString();
}

struct CourseData {
    std::vector<material::SchemeVariant> variants;
    material::ProfileFile profiles;
};

CourseData read_course_data(const QString& variants_path, const QString& data_path) {
    CourseData d{material::parse_scheme_table(read_text(variants_path)),
                 material::parse_profile_file(read_text(data_path))};
    if (d.variants.size() != kVariantCount) {
        throw std::runtime_error("the scheme table must describe 24 variants");
    }
    for (std::size_t i = 0; i < d.variants.size(); ++i) {
        if (d.variants[i].number != static_cast<int>(i) + 1) {
            throw std::runtime_error("the variants must be numbered 1 to 24 in order");
        }
    }
    return d;
}

void write_or_throw(const QImage& image, const QString& path) {
    const QString error = material::write_gif(image, path);
    if (!error.isEmpty()) {
        throw std::runtime_error(error.toStdString());
    }
}

int make_page(const QString& source_path, const QString& out_path, const QString& twice_path,
              const CourseData& data) {
    QFile file(source_path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot open " + source_path.toStdString());
    }
    const QString source = QString::fromUtf8(file.readAll());
    // "scheme:N" is the scheme of variant N drawn large for the worked example;
    // "diagram:NAME" the drawing described in diagrams/NAME.txt beside the page.
    const QString diagrams = QFileInfo(source_path).absolutePath() + QStringLiteral("/diagrams/");
    // At `zoom` times the design's size: 1 for the page, 2 for its twice-size sibling.
    auto pictures_at = [&](int zoom) {
        return [&, zoom](const QString& name) {
            if (name.startsWith(QLatin1String("diagram:"))) {
                QFile description(diagrams + name.mid(8) + QStringLiteral(".txt"));
                if (!description.open(QIODevice::ReadOnly)) {
                    throw std::runtime_error("no diagram " + name.toStdString());
                }
                return material::draw_diagram(QString::fromUtf8(description.readAll()), zoom);
            }
            static const QRegularExpression scheme(QStringLiteral("^scheme:(\\d+)$"));
            const auto m = scheme.match(name);
            if (!m.hasMatch()) return QImage();
            const int n = m.captured(1).toInt();
            if (n < 1 || n > kVariantCount) return QImage();
            const auto& v = data.variants[static_cast<std::size_t>(n - 1)];
            return material::draw_scheme(v, material::picture_variables(v, data.profiles),
                                         kSchemeWidth, kSchemeHeight, 2 * zoom);
        };
    };
    const material::PictureSource pictures = pictures_at(1);
    const QStringList broken = material::broken_formulas(source, pictures);
    if (!broken.isEmpty()) {
        throw std::runtime_error(
            source_path.toStdString() +
            ": a formula does not fit on one line: " + broken.first().toStdString());
    }
    const QImage page = material::render_page(source, pictures);
    if (page.height() > material::kPageMaxHeight) {
        throw std::runtime_error(source_path.toStdString() + " is " +
                                 std::to_string(page.height()) +
                                 " px tall, more than the viewer scrolls");
    }
    write_or_throw(page, out_path);
    if (!twice_path.isEmpty()) {
        write_or_throw(material::render_page_twice(source, pictures, pictures_at(2)), twice_path);
    }
    return 0;
}

int make_schemes(const CourseData& data, const QString& out_dir) {
    QDir().mkpath(out_dir);
    for (const auto& v : data.variants) {
        const QImage picture = material::draw_scheme(
            v, material::picture_variables(v, data.profiles), kSchemeWidth, kSchemeHeight);
        write_or_throw(picture, out_dir + QStringLiteral("/%1.gif").arg(v.number));
    }
    QFile codes(out_dir + QStringLiteral("/n.txt"));
    if (!codes.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw std::runtime_error("cannot write n.txt");
    }
    codes.write(QByteArray::fromStdString(material::group_codes_line(data.variants) + "\n"));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if ((args.size() == 6 || args.size() == 7) && args[1] == QLatin1String("page")) {
            return make_page(args[2], args[3], args.size() == 7 ? args[6] : QString(),
                             read_course_data(args[4], args[5]));
        }
        if (args.size() == 5 && args[1] == QLatin1String("schemes")) {
            return make_schemes(read_course_data(args[2], args[3]), args[4]);
        }
        std::fprintf(
            stderr,
            "usage: material_generate page <source.html> <output.gif> <variants.txt> <data.txt> "
            "[<output at twice the size.gif>]\n"
            "       material_generate schemes <variants.txt> <data.txt> <output folder>\n");
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "material_generate: %s\n", e.what());
        return 1;
    }
}
