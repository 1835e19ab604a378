#pragma once

#include <memory>

#include "ui/fwd.h"
#include "ui/widgets/list.h"

namespace kw::maps {

struct MainLineChapter;
struct ZhanqiYXZPian;
struct ZhanqiYXZZhang;

/// A chapter of the main line. One that the player has not reached takes no taps.
class ZhanqiZhuxianPref : public ui::Widget<ZhanqiZhuxianPref, ui::ListRow> {
public:
    ZhanqiZhuxianPref();

    void UpdateShow(int num, const MainLineChapter& chapter, int cleared);

    int id = 0;

private:
    ui::Sprite& scenery_;
    ui::Label& zhangjienum;
    ui::Label& zhangjiename;
    ui::Label& progress_;
    ui::Sprite& mark_;
};

/// A volume of the hero stories, on a landscape.
class ZhanqiYXZPianPref : public ui::Widget<ZhanqiYXZPianPref, ui::ListRow> {
public:
    ZhanqiYXZPianPref();

    void UpdateShow(std::shared_ptr<ZhanqiYXZPian> volume);

    std::shared_ptr<ZhanqiYXZPian> pian;

private:
    ui::Sprite& scenery_;
    ui::Sprite& locker;
    ui::Column& words_;
    ui::Label& piannum;
    ui::Label& pianname;
    ui::Label& starTotal_;
};

/// A chapter of a volume, with its stars and achievements.
class ZhanqiYXZZhangPref : public ui::Widget<ZhanqiYXZZhangPref, ui::ListRow> {
public:
    ZhanqiYXZZhangPref();

    void UpdateShow(std::shared_ptr<ZhanqiYXZZhang> chapter, int pid);
    bool IsLocked() const;

    std::shared_ptr<ZhanqiYXZZhang> zhang;
    int pianid = 0;

private:
    ui::Sprite& scenery_;
    ui::Label& id;
    ui::Label& zhangename;
    ui::Column& chengjiuandstar;
    ui::Stars& stars;
    ui::Label& cjnum;
    ui::Sprite& locker;
};

}  // namespace kw::maps
