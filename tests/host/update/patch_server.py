"""Serves a folder on a free loopback port, which it prints, and ends by itself.

A path under /once-missing/ answers 404 the first time, and one under /once-wrong/ sends other
bytes the first time; both serve the file after that."""
import http.server
import os
import sys
import threading

root = sys.argv[1]
asked = set()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *arguments):
        pass

    def do_GET(self):
        path = self.path
        twist = None
        for prefix in ("/once-missing/", "/once-wrong/"):
            if path.startswith(prefix):
                path = "/" + path[len(prefix):]
                if self.path not in asked:
                    asked.add(self.path)
                    twist = prefix
        file = os.path.join(root, path.lstrip("/"))
        if twist == "/once-missing/" or not os.path.isfile(file):
            body, status = b"missing", 404
        else:
            with open(file, "rb") as f:
                body, status = f.read(), 200
            if twist == "/once-wrong/":
                body = b"not " + body
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
threading.Timer(float(sys.argv[2]), server.shutdown).start()
server.serve_forever()
