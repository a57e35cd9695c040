// The ownership flag of objects installed into a grid: the grid deletes at its end those whose flag is set.
#ifndef GRID_IAUTODELETE_H
#define GRID_IAUTODELETE_H

namespace Quorix { namespace GUI { class IAutoDelete { public: virtual ~IAutoDelete() {} virtual bool IsAutoDelete() const = 0; }; } }

#endif
