#pragma once
// The one analysis window for all fourteen profiles: it shows an
// AnalysisWindow model and passes user input to the model's operations.

#include <QWidget>
#include <memory>

namespace zq {

class AnalysisWindow;
class Host;
class Shell;
struct WindowProfile;

class AnalysisWindowView : public QWidget {
    Q_OBJECT
public:
    AnalysisWindowView(const WindowProfile &profile, Shell &shell, QWidget *parent = nullptr);
    ~AnalysisWindowView() override;

    AnalysisWindow &model() { return *model_; }

private:
    struct Ui;
    std::unique_ptr<AnalysisWindow> model_;
    std::unique_ptr<Ui> ui_;
    Shell &shell_;
    bool closePending_ = false;
    friend struct Ui;
    void setOuterGeometry(int heightTwips, int widthTwips, int topTwips);
protected:
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
};

} // namespace zq
