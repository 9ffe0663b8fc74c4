#include "window/exit_order.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace calctool {
namespace {

#if defined(__x86_64__)
constexpr unsigned kJumpSlot = R_X86_64_JUMP_SLOT;
constexpr unsigned kGlobDat = R_X86_64_GLOB_DAT;
#elif defined(__aarch64__)
constexpr unsigned kJumpSlot = R_AARCH64_JUMP_SLOT;
constexpr unsigned kGlobDat = R_AARCH64_GLOB_DAT;
#else
#define CALCTOOL_NO_EXIT_ORDER 1
#endif

// Far more than Qt registers in a process's life; past it the handler is
// left where it last was.
constexpr int kMaxFollowings = 16384;

using CxaAtexit = int (*)(void (*)(void*), void*, void*);
using Dlopen = void* (*)(const char*, int);

std::atomic<ExitHandler> g_handler{nullptr};
std::atomic<bool> g_following{false};
std::atomic<int> g_followings{0};
CxaAtexit g_realCxaAtexit = nullptr;
Dlopen g_realDlopen = nullptr;

void FollowRegistration() {
  if (!g_following.load(std::memory_order_acquire)) return;
  const ExitHandler handler = g_handler.load(std::memory_order_acquire);
  if (!handler || g_followings.fetch_add(1, std::memory_order_relaxed) >= kMaxFollowings) return;
  std::atexit(handler);  // through this module's own table, which is left as it is
}

extern "C" int FollowingCxaAtexit(void (*fn)(void*), void* arg, void* dso) {
  const int result = g_realCxaAtexit(fn, arg, dso);
  if (result == 0) FollowRegistration();
  return result;
}

void RouteLoadedObjects();

extern "C" void* FollowingDlopen(const char* file, int mode) {
  void* handle = g_realDlopen(file, mode);
  // The new object's own constructors have run by now; what it registers
  // from here on is followed, and so is what they registered.
  if (handle && g_following.load(std::memory_order_acquire)) {
    RouteLoadedObjects();
    FollowRegistration();
  }
  return handle;
}

#ifndef CALCTOOL_NO_EXIT_ORDER

struct Routing {
  std::mutex mutex;
  std::vector<const void*> routed;  // program headers of the objects done
  unsigned long long subs = 0;      // unloads seen when the list was made
  uintptr_t ownAddress = 0;
  bool failed = false;
};

Routing& TheRouting() {
  static Routing* const routing = new Routing;  // never destroyed: used at exit
  return *routing;
}

bool Contains(const dl_phdr_info* info, uintptr_t address) {
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    const uintptr_t start = info->dlpi_addr + ph.p_vaddr;
    if (ph.p_type == PT_LOAD && address >= start && address < start + ph.p_memsz) return true;
  }
  return false;
}

// A dynamic entry's address: the loader has usually made it absolute.
uintptr_t DynamicAddress(const dl_phdr_info* info, ElfW(Addr) value) {
  return value < info->dlpi_addr ? info->dlpi_addr + value : value;
}

// Writes one table slot, opening the page for the moment when the loader
// made it read-only after relocating (the pages wholly inside the object's
// read-only-after-relocation segment, as the loader rounds them).
bool WriteSlot(const dl_phdr_info* info, uintptr_t slot, uintptr_t value) {
  const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  bool readOnly = false;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_GNU_RELRO) continue;
    const uintptr_t start = (info->dlpi_addr + ph.p_vaddr) & ~(page - 1);
    const uintptr_t end = (info->dlpi_addr + ph.p_vaddr + ph.p_memsz) & ~(page - 1);
    readOnly = slot >= start && slot < end;
  }
  auto* target = reinterpret_cast<std::atomic<uintptr_t>*>(slot);
  if (!readOnly) {
    target->store(value, std::memory_order_release);
    return true;
  }
  void* pageStart = reinterpret_cast<void*>(slot & ~(page - 1));
  if (mprotect(pageStart, page, PROT_READ | PROT_WRITE) != 0) return false;
  target->store(value, std::memory_order_release);
  mprotect(pageStart, page, PROT_READ);
  return true;
}

// Which of the two names `name` is, if either. The host's thread walks
// every loaded object's tables before the first window is made, and nearly
// all the names are mangled C++ ("_Z..."): two letters settle those.
enum class Routed { None, CxaAtexit, Dlopen };

Routed RoutedName(const char* name) {
  if (name[0] == '_' && name[1] == '_' && std::strcmp(name, "__cxa_atexit") == 0)
    return Routed::CxaAtexit;
  if (name[0] == 'd' && name[1] == 'l' && std::strcmp(name, "dlopen") == 0) return Routed::Dlopen;
  return Routed::None;
}

template <class Rel>
bool RouteRelocations(const dl_phdr_info* info, const Rel* rels, size_t count,
                      const ElfW(Sym)* symbols, const char* names, bool routeDlopen) {
  bool ok = true;
  for (size_t i = 0; i < count; ++i) {
    const unsigned type = ELF64_R_TYPE(rels[i].r_info);
    if (type != kJumpSlot && type != kGlobDat) continue;
    const ElfW(Sym)& sym = symbols[ELF64_R_SYM(rels[i].r_info)];
    if (sym.st_shndx != SHN_UNDEF) continue;  // the object's own definition
    const Routed routed = RoutedName(names + sym.st_name);
    uintptr_t wrapper = 0;
    if (routed == Routed::CxaAtexit)
      wrapper = reinterpret_cast<uintptr_t>(&FollowingCxaAtexit);
    else if (routeDlopen && routed == Routed::Dlopen)
      wrapper = reinterpret_cast<uintptr_t>(&FollowingDlopen);
    else
      continue;
    const uintptr_t slot = info->dlpi_addr + rels[i].r_offset;
    if (*reinterpret_cast<const uintptr_t*>(slot) == wrapper) continue;
    ok = WriteSlot(info, slot, wrapper) && ok;
  }
  return ok;
}

bool RouteObject(const dl_phdr_info* info) {
  const ElfW(Dyn)* dynamic = nullptr;
  for (int i = 0; i < info->dlpi_phnum; ++i)
    if (info->dlpi_phdr[i].p_type == PT_DYNAMIC)
      dynamic = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
  if (!dynamic) return true;
  uintptr_t symtab = 0, strtab = 0, jmprel = 0, rela = 0;
  size_t pltSize = 0, relaSize = 0, relativeCount = 0;
  ElfW(Sxword) pltKind = DT_RELA;
  bool searchPath = false;
  for (const ElfW(Dyn)* d = dynamic; d->d_tag != DT_NULL; ++d) {
    switch (d->d_tag) {
      case DT_RPATH:
      case DT_RUNPATH: searchPath = true; break;
      case DT_SYMTAB: symtab = DynamicAddress(info, d->d_un.d_ptr); break;
      case DT_STRTAB: strtab = DynamicAddress(info, d->d_un.d_ptr); break;
      case DT_JMPREL: jmprel = DynamicAddress(info, d->d_un.d_ptr); break;
      case DT_PLTRELSZ: pltSize = d->d_un.d_val; break;
      case DT_PLTREL: pltKind = static_cast<ElfW(Sxword)>(d->d_un.d_val); break;
      case DT_RELA: rela = DynamicAddress(info, d->d_un.d_ptr); break;
      case DT_RELASZ: relaSize = d->d_un.d_val; break;
      case DT_RELACOUNT: relativeCount = d->d_un.d_val; break;
      default: break;
    }
  }
  if (!symtab || !strtab) return true;
  if (pltKind != DT_RELA) return false;  // not the table layout of these machines
  const auto* symbols = reinterpret_cast<const ElfW(Sym)*>(symtab);
  const auto* names = reinterpret_cast<const char*>(strtab);
  // The loader searches a bare name along the calling object's own path:
  // an object that has one keeps calling dlopen itself.
  const bool routeDlopen = !searchPath;
  bool ok = true;
  if (jmprel)
    ok = RouteRelocations(info, reinterpret_cast<const ElfW(Rela)*>(jmprel),
                          pltSize / sizeof(ElfW(Rela)), symbols, names, routeDlopen);
  // The linker puts the relative relocations first and counts them (Qt's
  // widgets library alone has some 21,000): none of them names a symbol.
  const size_t relaCount = relaSize / sizeof(ElfW(Rela));
  const size_t skipped = std::min(relativeCount, relaCount);
  if (rela)
    ok = RouteRelocations(info, reinterpret_cast<const ElfW(Rela)*>(rela) + skipped,
                          relaCount - skipped, symbols, names, routeDlopen) &&
         ok;
  return ok;
}

int RouteOne(dl_phdr_info* info, size_t, void* data) {
  Routing& r = *static_cast<Routing*>(data);
  if (info->dlpi_subs != r.subs) {  // something was unloaded: look at everything again
    r.routed.clear();
    r.subs = info->dlpi_subs;
  }
  if (std::find(r.routed.begin(), r.routed.end(), info->dlpi_phdr) != r.routed.end()) return 0;
  r.routed.push_back(info->dlpi_phdr);
  // This module registers the handler itself and must reach the real
  // function. (The C library defines both names: its table has no slot
  // for them.)
  if (Contains(info, r.ownAddress)) return 0;
  // The program itself (the loader lists it first, without a name): its
  // statics are the host's, and the window thread uses none of them.
  if (!info->dlpi_name || !info->dlpi_name[0]) return 0;
  if (std::strstr(info->dlpi_name, "linux-vdso")) return 0;
  if (!RouteObject(info)) r.failed = true;
  return 0;
}

void RouteLoadedObjects() {
  Routing& r = TheRouting();
  std::lock_guard lock(r.mutex);
  dl_iterate_phdr(RouteOne, &r);
}

#else

void RouteLoadedObjects() {}

#endif

}  // namespace

bool FollowExitRegistrations(ExitHandler handler) {
#ifdef CALCTOOL_NO_EXIT_ORDER
  (void)handler;
  return false;
#else
  Routing& r = TheRouting();
  {
    std::lock_guard lock(r.mutex);
    if (!g_realCxaAtexit) {
      g_realCxaAtexit = reinterpret_cast<CxaAtexit>(dlsym(RTLD_DEFAULT, "__cxa_atexit"));
      g_realDlopen = reinterpret_cast<Dlopen>(dlsym(RTLD_DEFAULT, "dlopen"));
      if (!g_realCxaAtexit || !g_realDlopen) return false;
      r.ownAddress = reinterpret_cast<uintptr_t>(&FollowExitRegistrations);
    }
  }
  g_handler.store(handler, std::memory_order_release);
  g_following.store(true, std::memory_order_release);
  RouteLoadedObjects();
  std::lock_guard lock(r.mutex);
  return !r.failed;
#endif
}

void StopFollowingExitRegistrations() { g_following.store(false, std::memory_order_release); }

}  // namespace calctool
