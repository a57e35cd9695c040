// IAutoDelete: lets an owner ask whether a handed-over object is deleted by its holder.
#ifndef GRID_IAUTODELETE_H
#define GRID_IAUTODELETE_H

namespace Quorix { namespace GUI { class IAutoDelete { public: virtual ~IAutoDelete() {} virtual bool IsAutoDelete() const = 0; }; } }

#endif
