#include "window/page_table.h"

#include <mutex>
#include <utility>
#include <vector>

#include "controls/page.h"
#include "pages/stock/CGPDlg.h"
#include "pages/stock/T0Dlg.h"
#include "pages/general/CHovCalDlg.h"
#include "pages/bank/CDKDlg.h"
#include "pages/bond_option/COptionDlg.h"
#include "pages/household/CSDDlg.h"
#include "pages/bank/CCKDlg.h"
#include "pages/bank/CGZDlg.h"
#include "pages/bond_option/CBondCalDlg.h"
#include "pages/stock/FQDlg.h"
#include "pages/stock/ZDTJS.h"
#include "pages/stock/LZJGDlg.h"
#include "pages/bank/TQHKDlg.h"
#include "pages/household/GouCheDlg.h"
#include "pages/household/GouFangDlg.h"
#include "pages/household/YangLaoDlg.h"
#include "pages/household/YiLiaoDlg.h"
#include "pages/household/GongShangDlg.h"
#include "pages/household/ShiYeDlg.h"
#include "pages/household/ZhuFangDlg.h"
#include "pages/stock/YDGHDlg.h"
#include "pages/stock/RZRQDlg.h"
#include "pages/fund/FJJJ_YJTLJSQ.h"
#include "pages/fund/FJJJ_ZJTLJSQ.h"
#include "pages/fund/FJJJ_XZTLJSQ.h"
#include "pages/bank/CWBDlg.h"
#include "pages/stock/ZZLDlg.h"
#include "pages/household/LiCaiDlg.h"
#include "pages/household/TouZiDlg.h"
#include "pages/household/ZiChanDlg.h"
#include "pages/household/THPZTouZi.h"
#include "pages/household/THPZXiaoFei.h"
#include "pages/fund/JiJinDlg.h"
#include "pages/fund/JJDTDlg.h"
#include "pages/fund/QiHuoDlg.h"
#include "pages/fund/ZQHGDlg.h"

namespace calctool {
namespace {

template <class P>
CPage* Make(QWidget* parent) {
  return new P(parent);
}

struct PageEntry {
  int dialogId;
  PageFactory factory;
};

// Every page of the module, one line each.
const PageEntry kPages[] = {
    {1001, &Make<CGPDlg>},
    {1061, &Make<T0Dlg>},
    {1017, &Make<CHovCalDlg>},
    {1002, &Make<CDKDlg>},
    {1032, &Make<COptionDlg>},
    {1015, &Make<CSDDlg>},
    {1003, &Make<CCKDlg>},
    {1005, &Make<CGZDlg>},
    {1036, &Make<CBondCalDlg>},
    {1442, &Make<FQDlg>},
    {1435, &Make<ZDTJS>},
    {1441, &Make<LZJGDlg>},
    {1084, &Make<TQHKDlg>},
    {1079, &Make<GouCheDlg>},
    {1081, &Make<GouFangDlg>},
    {1074, &Make<YangLaoDlg>},
    {1075, &Make<YiLiaoDlg>},
    {1076, &Make<GongShangDlg>},
    {1077, &Make<ShiYeDlg>},
    {1078, &Make<ZhuFangDlg>},
    {1112, &Make<YDGHDlg>},
    {1113, &Make<RZRQDlg>},
    {1438, &Make<FJJJ_YJTLJSQ>},
    {1439, &Make<FJJJ_ZJTLJSQ>},
    {1440, &Make<FJJJ_XZTLJSQ>},
    {1004, &Make<CWBDlg>},
    {1443, &Make<ZZLDlg>},
    {1069, &Make<LiCaiDlg>},
    {1071, &Make<TouZiDlg>},
    {1073, &Make<ZiChanDlg>},
    {1433, &Make<THPZTouZi>},
    {1103, &Make<THPZXiaoFei>},
    {1063, &Make<JiJinDlg>},
    {1115, &Make<JJDTDlg>},
    {1062, &Make<QiHuoDlg>},
    {1114, &Make<ZQHGDlg>},
};

std::mutex g_extraMutex;
std::vector<PageEntry> g_extra;

}  // namespace

PageFactory FindPageFactory(int dialogId) {
  if (dialogId == 0) return nullptr;
  {
    // Test pages stand in for a page of the table; the latest one counts.
    std::lock_guard lock(g_extraMutex);
    for (auto p = g_extra.rbegin(); p != g_extra.rend(); ++p)
      if (p->dialogId == dialogId) return p->factory;
  }
  for (const PageEntry& p : kPages)
    if (p.dialogId == dialogId && p.factory) return p.factory;
  return nullptr;
}

void RegisterExtraPage(int dialogId, PageFactory factory) {
  std::lock_guard lock(g_extraMutex);
  g_extra.push_back({dialogId, factory});
}

void UnregisterExtraPage(int dialogId) {
  std::lock_guard lock(g_extraMutex);
  std::erase_if(g_extra, [dialogId](const PageEntry& p) { return p.dialogId == dialogId; });
}

}  // namespace calctool
